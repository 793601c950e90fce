/*
 * Checks the engine's file, network, library, video and audio services, mostly against the real
 * system: temporary files, loopback sockets, the C library and wall-clock waits. The sockets do
 * not block, so the tests keep polling until a state changes or data arrives. Music is different:
 * it goes on by itself, and the tests sleep while it plays. Where a failure is expected, the log
 * is read as well, to see that it was reported once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/host/video_player.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/shared_library.h"
#include "engine/io/tcp.h"
#include "support/driver.h"

namespace gb {
namespace {

TEST(MappedFile, KeepsItsContentsWhenAnotherFileTakesItsPlace) {
    const TempFolder folder;
    const std::string path = folder.path() + "font";
    writeFile(path, "before");
    const MappedFile mapped(path);
    // The path now leads to other, longer contents, while the mapping made earlier must still show
    // the old ones at their old length.
    writeFile(path, "after, and longer");
    const auto bytes = mapped.bytes();
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "before");

    writeFile(path, "");
    // An empty file and a missing one both give no bytes, so bytes() alone cannot tell them apart.
    EXPECT_TRUE(MappedFile(path).bytes().empty());
    EXPECT_TRUE(MappedFile(folder.path() + "missing").bytes().empty());
}

TEST(Tcp, ReachesAHostByNameAndKeepsWhatWasSentBeforeTheClose) {
    // Port 0 lets the system pick a free port, which the client then learns from the listener.
    TcpListener listener(0);
    TcpSocket client("localhost", std::to_string(listener.port()));
    while (client.state() == TcpSocket::State::connecting) client.poll();
    ASSERT_EQ(client.state(), TcpSocket::State::open);

    std::unique_ptr<TcpSocket> peer;
    while (!peer) peer = listener.accept();
    peer->send("farewell");
    // Destroying the peer closes the connection straight after the send. The last poll may both
    // return bytes and leave the open state, so the loop below appends before it checks the state
    // again.
    peer.reset();
    std::string received;
    while (client.state() == TcpSocket::State::open) received += client.poll();
    EXPECT_EQ(received, "farewell");
}

TEST(Tcp, ABacklogLargerThanTheSystemTakesArrivesWholeAndInOrderWhileMoreIsSent) {
    TcpListener listener(0);
    TcpSocket client("127.0.0.1", std::to_string(listener.port()));
    std::unique_ptr<TcpSocket> peer;
    while (!peer || client.state() == TcpSocket::State::connecting) {
        client.poll();
        // accept() gives null until a connection is waiting. Without the check, a later round
        // would overwrite the accepted peer.
        if (!peer) peer = listener.accept();
    }
    // More than the system holds is sent before the peer reads; then pieces follow while it reads.
    std::string sent, received;
    for (int piece = 0; piece < 80; ++piece) {
        // Pieces run from 256 KiB to 1 MiB, 50 MiB in all, of which 37.5 MiB are sent before the
        // peer first reads. The bytes changed below vary with place and piece, so lost, repeated
        // or swapped stretches show up.
        std::string bytes(size_t(1 + piece % 4) << 18, char('a' + piece % 26));
        for (size_t i = 0; i < bytes.size(); i += 4093) bytes[i] = char(i * 31 + piece);
        client.send(bytes);
        sent += bytes;
        if (piece >= 60) received += peer->poll();
    }
    // Until all has come, or nothing more comes.
    for (int idle = 0; received.size() < sent.size() && idle < 10'000; ++idle) {
        // The client must go on polling too, since what the system did not take at send() still
        // waits on its side.
        client.poll();
        const std::string more = peer->poll();
        if (!more.empty()) idle = 0;
        received += more;
    }
    EXPECT_EQ(received.size(), sent.size());
    // Compared inside EXPECT_TRUE so that a failure does not print both strings of 50 MiB.
    EXPECT_TRUE(received == sent);
    EXPECT_TRUE(client.inStepWith(*peer));
}

TEST(Http, EscapesAllButTheUnreservedCharactersOfAQuery) {
    // Escaping goes byte by byte over UTF-8, so one Chinese character becomes three groups with
    // capital hex digits. The case with a zero byte needs its explicit length, as a plain literal
    // would end there.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Az09-._~", "Az09-._~"},
        {"a b&c=d/e?", "a%20b%26c%3Dd%2Fe%3F"},
        {"灵纹", "%E7%81%B5%E7%BA%B9"},
        {std::string_view("\0\x7f", 2), "%00%7F"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Http::escape(text), escaped) << text;
}

TEST(SharedLibrary, OneThatIsMissingOrLacksAFunctionIsNotUsedAndSaysSoOnce) {
    LogWatch logs;
    SharedLibrary missing("libglyphbeast-absent.so.1");
    void (*function)() = nullptr;
    EXPECT_FALSE(missing.bind(function, "anything"));
    EXPECT_FALSE(missing.usable());
    EXPECT_FALSE(missing.usable());
    EXPECT_EQ(logs.takeErrors().size(), 1u);

    SharedLibrary present("libc.so.6");
    EXPECT_TRUE(present.bind(function, "abort"));
    EXPECT_TRUE(present.usable());
    // One function that cannot be found makes the whole library unusable, even though `abort` was
    // bound before. `abort` is only looked up, never called.
    EXPECT_FALSE(present.bind(function, "glyphbeast_absent_function"));
    EXPECT_FALSE(present.usable());
    EXPECT_EQ(logs.takeErrors().size(), 1u);
}

TEST(Tcp, AFailedLookUpCloses) {
    // The text is neither a port number nor a known service name, so the look-up fails.
    TcpSocket client("127.0.0.1", "no such port");
    while (client.state() == TcpSocket::State::connecting) client.poll();
    EXPECT_EQ(client.state(), TcpSocket::State::closed);
}

class VideoTest : public testing::Test, public Driver {};

TEST_F(VideoTest, ReportsOneEndWhetherItRunsOutOrIsSkipped) {
    using enum VideoPlayer::Event;
    stage().replaceScene(makeNode());
    frame();
    auto& player = stage().scene()->add<VideoPlayer>();
    std::vector<VideoPlayer::Event> events;
    player.onEvent({&player, [&](VideoPlayer::Event event) { events.push_back(event); }});

    player.play("absent.mp4");
    run(4);
    // The piece has already completed, so this stop must report nothing. The second one cuts a
    // piece short, and the run after it must bring no late `completed`.
    player.stop();
    player.play("absent.mp4");
    player.stop();
    run(4);
    EXPECT_EQ(events, (std::vector{playing, completed, playing, stopped}));
}

class AudioDeviceTest : public testing::Test, public Driver {
protected:
    /// Mono at 22,050 a second, which the device plays as stereo at twice that.
    void writeWave(const std::string& name, double seconds) {
        // Writes the lowest byte first, as the WAVE format wants: 22050 is 0x5622 and becomes 22
        // 56 00 00.
        const auto word = [](uint32_t value, int bytes) {
            std::string text;
            for (int i = 0; i < bytes; ++i) text += char(value >> 8 * i & 0xff);
            return text;
        };
        // Cutting to whole samples before doubling keeps the byte count even: 0.05 s are 1102
        // samples, or 2204 bytes.
        const auto size = uint32_t(seconds * 22050) * 2;
        writeFile(writable.path() + name, "RIFF" + word(36 + size, 4) + "WAVEfmt " + word(16, 4) +
                                              word(1, 2) + word(1, 2) + word(22050, 4) + word(44100, 4) +
                                              word(2, 2) + word(16, 2) + "data" + word(size, 4) +
                                              std::string(size, '\x10'));
    }

    /// Whether the music has ended within a second.
    static bool endsSoon(const Audio& audio) {
        for (int i = 0; i < 100 && !audio.music().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return audio.music().empty();
    }
};

TEST_F(AudioDeviceTest, MusicPlaysUntilItEndsOrStopsAndAPausedPieceWaits) {
    writeWave("short.wav", 0.05);
    Audio audio(true);
    audio.playMusic("short.wav", false);
    EXPECT_EQ(audio.music(), "short.wav");
    EXPECT_TRUE(endsSoon(audio));

    audio.playMusic("short.wav", false);
    audio.pauseMusic();
    audio.playSound("short.wav");
    // Four times the length of the piece. The paused music must keep its name, even though a sound
    // from the same file has ended meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(audio.music(), "short.wav");
    audio.resumeMusic();
    EXPECT_TRUE(endsSoon(audio));

    audio.playMusic("short.wav", true);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(audio.music(), "short.wav");
    audio.stopMusic();
    EXPECT_EQ(audio.music(), "");
}

TEST_F(AudioDeviceTest, APieceStillBeingReadIsReplacedByTheNextAndKeptFromStartingByAStop) {
    writeWave("long.wav", 120);
    writeWave("short.wav", 0.05);
    Audio audio(true);
    audio.playMusic("long.wav", true);
    // The long piece loops, so if it still took over once it was read, the music would not end
    // within the second.
    audio.playMusic("short.wav", false);
    EXPECT_EQ(audio.music(), "short.wav");
    EXPECT_TRUE(endsSoon(audio));

    audio.playMusic("long.wav", true);
    EXPECT_EQ(audio.music(), "long.wav");
    audio.stopMusic();
    // Leaves time for the reading to finish, after which the stopped piece must still not start.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(audio.music(), "");
}

}  // namespace
}  // namespace gb
