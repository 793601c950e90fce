/*
 * Checks the binary message format in both directions, byte for byte, and how the reader copes
 * with broken input. A frame is a big-endian length that counts what follows it, a message id, a
 * third word that is the status in replies, and then the fields in their declared order. The
 * reader keeps an unfinished frame between calls, so the tests feed it streams cut at arbitrary
 * places. The last test builds random replies from the reflected types, damages them and sends
 * them through the same reader.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/io/json.h"
#include "message/connection.h"
#include "message/login.h"
#include "message/msg_packet.h"
#include "message/player.h"
#include "support/driver.h"

namespace gb {
namespace {

/// "00 0a" as bytes.
std::string hex(std::string_view digits) {
    std::string bytes;
    // Blanks may stand between bytes but not inside a pair of digits, since each step takes two
    // characters from the first one that is not blank.
    for (size_t i = 0; (i = digits.find_first_not_of(' ', i)) != digits.npos; i += 2)
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Has one field for each format code, so a single frame covers them all.
struct EveryCode : Reply {
    static constexpr MsgId msgId = 599001;
    uint8_t byte = 0;
    int16_t half = 0;
    int32_t word = 0;
    Id64 id;
    double real = 0;
    std::string text;
    Property nested;
    std::vector<Id64> ids;
    PropertyList records;
    IntMap map;
};
// The order here is the order on the wire and has to match everyCodeFrame.
BOOST_DESCRIBE_STRUCT(EveryCode, (), (byte, half, word, id, real, text, nested, ids, records, map))

const std::string everyCodeFrame =
    hex("0000004a 000923d9 00000007  ff fffe fffffffd 0000000c80000022 3ff8000000000000 0003e781b5"
        "0000000100000002  0001 0000000000000005  0001 0000013000000023  0001 00000002ffffffff");

// Length 12 covers the id 501902, status 0 and a server time of 100, which makes 16 bytes in all.
const std::string heartbeat = hex("0000000c 0007a88e 00000000 00000064");

class Codec : public testing::Test {
protected:
    LogWatch logs;
    MsgPacket splitter;
};

TEST_F(Codec, WritesRequestsAsTheServerExpectsThem) {
    EXPECT_EQ(MsgPacket::createPacket(HeartbeatRequest{}), hex("00000008 00018e0e 00000001"));
    EXPECT_EQ(MsgPacket::createPacket(BagRequest{0}), hex("00000009 00018aee 00000001 00"));
    // 22 bytes follow the length: 8 for id and third word, 8 for two numbers, 4 for "ab" with its
    // two-byte length, and 2 for the empty text, whose length is still written.
    EXPECT_EQ(MsgPacket::createPacket(CreateRoleRequest{0, 2, "ab", ""}),
              hex("00000016 00018a8a 00000001 00000000 00000002 0002 6162 0000"));
    // The first 12 bytes are length, id and third word, so substr(12) leaves the body. The key's
    // two halves become the high and the low word.
    EXPECT_EQ(MsgPacket::createPacket(Request101904{Id64::fromKey("12_34")}).substr(12),
              hex("0000000c 00000022"));
    EXPECT_EQ(Id64::fromKey("5").key(), "0_5");
    EXPECT_EQ(MsgPacket::createPacket(MoneyPush{}).substr(12), std::string(48, '\0'));
}

TEST_F(Codec, ReadsAndWritesEveryFormatCode) {
    const std::array definitions{&definitionOf<EveryCode>()};
    const Protocol protocol(definitions);
    const auto records = MsgPacket(MsgPacket::Side::client, protocol).splitPacket(everyCodeFrame);
    ASSERT_EQ(records.size(), 1u);
    const EveryCode& message = *records[0].as<EveryCode>();

    EXPECT_EQ(message.status, 7);
    EXPECT_EQ(trace(message),
              "599001 EveryCode {byte=255 half=-2 word=-3 id=12_2147483682 real=1.5 text=\"灵\" "
              "nested={type=1 value=2} ids=[0_5] records=[{type=304 value=35}] map={2=-1}}");
    // Writing the decoded message again has to give the same 78 bytes, including the status of 7.
    EXPECT_EQ(MsgPacket::createPacket(message), everyCodeFrame);
    EXPECT_EQ(definitions[0]->fmt(), (std::vector<std::string>{"b", "h", "i", "L", "d", "S", "$Property",
                                                               "&L", "&$Property;", "#"}));
}

TEST_F(Codec, AMapKeepsTheLastEntryOfEachKeyInWhateverOrderTheyComeAsAFileDoes) {
    const std::array definitions{&definitionOf<EveryCode>()};
    const Protocol protocol(definitions);
    // Four map entries more than in everyCodeFrame, at 8 bytes each, raise the length from 74 to
    // 106. Keys 5 and 2 come twice, and their later values 9 and 4 win.
    const std::string frame =
        hex("0000006a 000923d9 00000000  ff fffe fffffffd 0000000c80000022 3ff8000000000000 0003e781b5"
            "0000000100000002  0001 0000000000000005  0001 0000013000000023"
            "0005 0000000500000001 00000002ffffffff 0000000500000009 0000000700000003 0000000200000004");
    const auto records = MsgPacket(MsgPacket::Side::client, protocol).splitPacket(frame);
    ASSERT_EQ(records.size(), 1u);
    const IntMap expected{{2, 4}, {5, 9}, {7, 3}};
    EXPECT_EQ(records[0].as<EveryCode>()->map, expected);

    IntMap saved;
    // The key "02" is read as the number 2, so it replaces the earlier -1.
    ASSERT_TRUE(json::read(R"({"5": 1, "2": -1, "5": 9, "7": 3, "02": 4})", saved));
    EXPECT_EQ(saved, expected);
}

TEST_F(Codec, AFrameMaySplitAtAnyByte) {
    const std::string stream = heartbeat + heartbeat;
    // A heartbeat has 16 bytes, so a cut at 20 yields one message at once and keeps 4 bytes for
    // the next call. Both frames are complete after each pass, which is why one splitter serves
    // them all.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        const size_t first = splitter.splitPacket(stream.substr(0, cut)).size();
        EXPECT_EQ(first, cut / heartbeat.size()) << cut;
        const auto rest = splitter.splitPacket(stream.substr(cut));
        EXPECT_EQ(first + rest.size(), 2u) << cut;
        for (const MsgRecord& record : rest) EXPECT_EQ(record.as<HeartbeatReply>()->serverTime, 100);
    }
}

TEST_F(Codec, GoesOnAtTheEndOfAnOddFrame) {
    const struct {
        const char* what;
        const char* frame;
        const char* delivered;
    } cases[] = {
        {"unknown id", "0000000a 0007ffff 00000000 abcd", ""},
        {"a request's id", "00000008 00018e0e 00000001", ""},
        {"long body", "0000000e 0007a88e 00000000 00000009 abcd", "501902 HeartbeatReply {serverTime=9}"},
        {"short success", "0000000a 0007a88e 00000000 abcd", ""},
        {"short refusal", "0000000c 0007a50d 00000005 00000009", "501005 BuyCountReply {stype=0 count=0}"},
        {"negative count", "0000000a 000c38e9 00000000 8000", "801001 PropertyPush {property=[]}"},
        {"count past the end", "0000000a 000c38e9 00000000 7fff", ""},
    };
    // The heartbeat behind each odd frame shows that the reader goes on where the length says, not
    // where decoding stopped. A short refusal still arrives, with every field at its default,
    // because its status matters; a short success is dropped.
    for (const auto& [what, frame, delivered] : cases) {
        const auto records = splitter.splitPacket(hex(frame) + heartbeat);
        ASSERT_FALSE(records.empty()) << what;
        EXPECT_EQ(records.back().as<HeartbeatReply>()->serverTime, 100) << what;
        // A record without a message counts as not delivered.
        const bool came = records.size() == 2 && records[0].message;
        EXPECT_EQ(came ? trace(*records[0].definition, records[0].message.get()) : "", delivered) << what;
    }
}

TEST_F(Codec, AnImpossibleLengthBreaksTheStream) {
    // 7 is too short for id and status, and 01000001 is one byte more than 16 MiB. The frame
    // before the bad length is still delivered, the one after it is not.
    for (const char* length : {"00000007", "01000001", "ffffffff"}) {
        MsgPacket stream;
        EXPECT_EQ(stream.splitPacket(heartbeat + hex(length) + heartbeat).size(), 1u) << length;
        EXPECT_TRUE(stream.broken()) << length;
    }
}

TEST_F(Codec, TracesMaskSignatures) {
    EXPECT_EQ(trace(LoginReply{.loginSign = "secret"}).find("secret"), std::string::npos);
    EXPECT_EQ(trace(LoginRequest{.md5Flag = "secret"}).find("secret"), std::string::npos);
}

TEST_F(Codec, TheCatalogueHoldsOnlyWhatTheWireCanCarry) {
    EXPECT_EQ(MsgDef().print().find('?'), std::string::npos) << MsgDef().print();
    EXPECT_EQ(MsgDef().getSend(101005)->keys(), (std::vector<std::string>{"stype", "count"}));
    EXPECT_NE(MsgDef().getStruct("RoleInfo"), nullptr);
    // 501005 is the id of a reply, so looking it up among the requests finds nothing.
    EXPECT_EQ(MsgDef().getSend(501005), nullptr);
    for (const auto& [id, message] : MsgDef().messages()) {
        // Maps may occur in replies only.
        EXPECT_TRUE(!isRequest(id) || std::ranges::count(message->fmt(), "#") == 0) << id;
    }
}

/// Fills a message with random values and short lists.
void scramble(const reflect::Type& type, void* value, Random& random) {
    using reflect::Kind;
    // Walks the reflected type down to its plain values, so it works for any message without
    // knowing its class.
    if (type.kind == Kind::record) {
        for (const reflect::Field& field : type.fields) scramble(*field.type, field.in(value), random);
    } else if (type.kind == Kind::list || type.kind == Kind::optional) {
        type.resize(value, random.between(0, 2));
        // Goes by the count the container reports after resizing, not by the number asked for.
        for (size_t i = 0; i < type.count(value); ++i) scramble(*type.element, type.at(value, i), random);
    } else if (type.kind == Kind::map) {
        scramble(*type.element, type.insert(value, {.number = random.between(0, 9)}), random);
    } else if (type.kind == Kind::text) {
        static_cast<std::string*>(value)->assign(random.between(0, 9), 'x');
    } else if (type.kind != Kind::float64) {
        // A double is left out and keeps the value it was created with.
        reflect::setWhole(type.kind, value, static_cast<int64_t>(random.next()));
    }
}

std::vector<std::string> sampleFrames(Random& random) {
    std::vector<std::string> frames;
    for (const auto& [id, definition] : MsgDef().messages()) {
        // Requests fail the condition at once, so there are samples of replies only.
        for (int i = 0; i < 8 && !isRequest(id); ++i) {
            // The class is known only at run time, so the definition supplies both creation and
            // destruction.
            const std::unique_ptr<void, void (*)(void*)> message(definition->create(0), definition->destroy);
            scramble(*definition->type, message.get(), random);
            frames.push_back(MsgPacket::createPacket(*definition, message.get(), i % 2));
        }
    }
    return frames;
}

/// Mostly with a length that is true, so that the damage reaches the decoder.
std::string damaged(std::string frame, Random& random) {
    const auto anywhere = [&](int from) { return random.between(from, static_cast<int>(frame.size()) - 1); };
    // Keeps at least 12 bytes, so length, id and status are still there.
    if (random.chance(0.3)) frame.resize(anywhere(11) + 1);
    for (int hits = random.between(0, 3); hits > 0; --hits)
        frame[anywhere(4)] = static_cast<char>(random.next());
    // Has to follow the cut, as it writes the new size: a frame cut to 14 bytes gets 0000000a.
    frame.replace(0, 4, hex(fmt::format("{:08x}", frame.size() - 4)));
    if (random.chance(0.02)) frame[random.between(0, 3)] = static_cast<char>(random.next());
    return frame;
}

TEST_F(Codec, SurvivesAHundredThousandDamagedFrames) {
    constexpr int frameCount = 100'000;
    const log::Sink watching = log::setSink({[](log::Level, std::string_view) {}, log::Level::error});
    // The fixed seed makes every run damage the same frames in the same way.
    Random random(4);
    const std::vector<std::string> samples = sampleFrames(random);
    int decoded = 0;
    size_t received = 0;
    for (int i = 0; i < frameCount; ++i) {
        // A damaged length swallows what follows, so connections are kept short.
        if (splitter.broken() || i % 8 == 0) {
            splitter = MsgPacket();
            // Counts the bytes given to the present splitter, since a damaged length can make one
            // message span several frames.
            received = 0;
        }
        const std::string frame = damaged(random.pick(samples), random);
        const size_t cut = random.between(0, static_cast<int>(frame.size()));
        received += frame.size();
        for (const std::string& piece : {frame.substr(0, cut), frame.substr(cut)}) {
            for (const MsgRecord& record : splitter.splitPacket(piece)) {
                // A short refusal is filled up with defaults and could be written longer than it
                // came, so only successes are measured.
                if (!record.message || record.status != 0) continue;
                ++decoded;
                // A decoded message must not outgrow the bytes it came from, which a damaged count
                // could otherwise cause.
                ASSERT_LE(MsgPacket::createPacket(*record.definition, record.message.get()).size(), received);
            }
        }
    }
    log::setSink(watching);
    // Without enough decoded messages the size check above would prove little.
    EXPECT_GT(decoded, frameCount / 10);
}

}  // namespace
}  // namespace gb
