/*
 * Times the splitting of a stream of bag replies back into packets, fed in pieces of up to 1 MiB
 * or byte by byte. The limits set a floor on throughput and let the cost grow only about as fast
 * as the number of frames.
 */
#include <benchmark/benchmark.h>

#include "engine/base/log.h"
#include "limit.h"
#include "message/login.h"
#include "message/msg_packet.h"

namespace gb {
namespace {

/// The reply to a player whose bag is full of cards.
std::string fullBagFrame() {
    BagReply bag;
    for (int i = 1; i <= 250; ++i) {
        ItemInfo& item = bag.packInfo.emplace_back(ItemInfo{200000 + i, 231005000 + i, 1});
        for (int type = 101; type <= 110; ++type) item.propertys.push_back({type, i * type});
    }
    return MsgPacket::createPacket(bag);
}

void splitBagReplies(benchmark::State& state) {
    std::string stream;
    for (int i = 0; i < state.range(0); ++i) stream += fullBagFrame();
    const size_t readSize = state.range(1);
    const log::Sink previous = log::setSink({[](log::Level, std::string_view) {}, log::Level::error});
    for (auto _ : state) {
        // A fresh splitter for each pass, so that no state of the last one carries over.
        MsgPacket splitter;
        for (size_t at = 0; at < stream.size(); at += readSize)
            benchmark::DoNotOptimize(splitter.splitPacket(std::string_view(stream).substr(at, readSize)));
    }
    log::setSink(previous);
    state.SetBytesProcessed(state.iterations() * std::ssize(stream));
}
BENCHMARK(splitBagReplies)->ArgNames({"frames", "read"})->ArgsProduct({{1, 10}, {1 << 20, 1}});

using bench::Limit;

// Bytes / 1000 / ms gives MB/s: 50,000 bytes in 0.5 ms make 100. Ten frames may take 12 times as
// long as one, where quadratic cost would come near 100 times.
const Limit limits[] = {
    {"splitBagReplies, MB/s", Limit::Bound::atLeast, 100,
     [](const bench::Figures& run) {
         return double(fullBagFrame().size()) / 1000 /
                run.milliseconds("splitBagReplies/frames:1/read:1048576");
     }},
    Limit::ratio("splitBagReplies/frames:10/read:1048576", "splitBagReplies/frames:1/read:1048576", 12),
    Limit::ratio("splitBagReplies/frames:10/read:1", "splitBagReplies/frames:1/read:1", 12),
};

}  // namespace
}  // namespace gb
