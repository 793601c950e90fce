/*
 * Builds a zip archive in memory with libzip and returns its bytes. The archive is written into a
 * buffer source, closed, and then read back from that same source.
 */
#include "devserver/zip_writer.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace gb::dev {

std::string zipOf(const std::map<std::string, std::string>& files, const std::set<std::string>& links) {
    constexpr zip_uint32_t symbolicLink = 0120777;
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    // Closing the archive would free the memory that it was written to.
    zip_source_keep(memory.get());
    for (const auto& [name, contents] : files) {
        // The buffer is neither copied nor freed by libzip, which reads it when the archive is
        // closed; `files` has to stay unchanged until then.
        const zip_int64_t index =
            zip_file_add(archive, name.c_str(),
                         zip_source_buffer(archive, contents.data(), contents.size(), 0), ZIP_FL_ENC_UTF_8);
        // A Unix file mode sits in the upper 16 bits of the external attributes.
        if (links.contains(name))
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, symbolicLink << 16);
    }
    zip_stat_t written{};
    // The size is known only after closing, and the source must be open before it can be read.
    if (zip_close(archive) != 0 || zip_source_stat(memory.get(), &written) != 0 ||
        zip_source_open(memory.get()) != 0)
        throw std::runtime_error("cannot write a zip archive");
    std::string bytes(written.size, '\0');
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

}  // namespace gb::dev
