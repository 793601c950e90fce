#include <gtest/gtest.h>

#include "engine/host/video_player.h"
#include "engine/io/files.h"
#include "engine/io/tcp.h"
#include "support/driver.h"

namespace gb {
namespace {

TEST(MappedFile, KeepsItsContentsWhenAnotherFileTakesItsPlace) {
    const TempFolder folder;
    const std::string path = folder.path() + "font";
    writeFile(path, "before");
    const MappedFile mapped(path);
    writeFile(path, "after, and longer");
    const auto bytes = mapped.bytes();
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "before");

    writeFile(path, "");
    EXPECT_TRUE(MappedFile(path).bytes().empty());
    EXPECT_TRUE(MappedFile(folder.path() + "missing").bytes().empty());
}

TEST(Tcp, ReachesAHostByNameAndKeepsWhatWasSentBeforeTheClose) {
    TcpListener listener(0);
    TcpSocket client("localhost", std::to_string(listener.port()));
    while (client.state() == TcpSocket::State::connecting) client.poll();
    ASSERT_EQ(client.state(), TcpSocket::State::open);

    std::unique_ptr<TcpSocket> peer;
    while (!peer) peer = listener.accept();
    peer->send("farewell");
    peer.reset();
    std::string received;
    while (client.state() == TcpSocket::State::open) received += client.poll();
    EXPECT_EQ(received, "farewell");
}

TEST(Tcp, AFailedLookUpCloses) {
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
    player.stop();
    player.play("absent.mp4");
    player.stop();
    run(4);
    EXPECT_EQ(events, (std::vector{playing, completed, playing, stopped}));
}

}  // namespace
}  // namespace gb
