#include <benchmark/benchmark.h>

#include <limits>

#include "features/city/main_scene.h"
#include "frame/scene_mgr.h"
#include "limit.h"
#include "message/protocol.h"
#include "net/net_mgr.h"
#include "support/hostile.h"
#include "veteran.h"

namespace gb::bench {
namespace {

std::string takeInOf(const ListReply& reply) {
    return fmt::format("{} {} on {}, taking in a record of the largest over one of ten",
                       reply.definition->name(), reply.definition->method, reply.page);
}

std::string frameOf(const ListReply& reply) {
    return fmt::format("{} {} on {}, a frame with the largest over one with ten", reply.definition->name(),
                       reply.definition->method, reply.page);
}

/// What the client spends on a reply of that many records: taking it in, in milliseconds a record, and a
/// frame with it shown, in milliseconds.
struct Cost {
    double perRecord = 0;
    double frame = 0;
};

class ListLine {
public:
    ListLine() { veteran_.inspecting = false; }

    Cost measure(const ListReply& reply, size_t records) {
        open(reply.page);
        Forger forger(reply.definition->method);
        const MsgRecord record = forger.forgeLists(*reply.definition, records);
        const std::string frame = gb::frameOf(record);
        const size_t sent = std::max<size_t>(1, recordsOf(*reply.definition, record.message.get()));
        veteran_.server->edit(veteran_.account, [&](dev::Role& role) { role.pushFrame(frame); });

        // Until the frame has come whole and the client has handed it on, and the frame after, in which the
        // screens lay out what it changed.
        NetMgr& net = *mgr().NetMgr;
        constexpr int mostFrames = 300;
        double takingIn = 0;
        for (int frames = 0; frames < mostFrames; ++frames) {
            takingIn += veteran_.timedFrame();
            const NetEngine& connection = net.netEngine();
            if (!connection.isConnected() ||
                (!net.isBehind() && veteran_.server->inStepWith(*connection.tcp())))
                break;
        }
        takingIn += veteran_.timedFrame();
        // A dialog that opens over the page shows what the reply brought: it opens now, and its first frame
        // is the reply's too.
        if (pageUnder(reply.page) && mainScene()) {
            mgr().ViewMgr->showView(mgr().ViewMgr->pathOf(reply.page));
            takingIn += veteran_.timedFrame();
        }

        // The best of three seconds, each of which holds one of the screens' one-second steps: whatever
        // else the machine does can only slow a second down.
        constexpr int seconds = 3, framesASecond = 30;
        double best = std::numeric_limits<double>::infinity();
        for (int second = 0; second < seconds; ++second) {
            double spent = 0;
            for (int i = 0; i < framesASecond; ++i) spent += veteran_.timedFrame();
            best = std::min(best, spent / framesASecond);
        }
        return {takingIn / double(sent), best};
    }

private:
    /// On the page afresh; from a new login when a reply has ended the game or the connection. A dialog that
    /// opens over a page waits on that page for the reply.
    void open(std::string_view page) {
        if (!mainScene() || mgr().SceneMgr->checkCurScene() != _scenename::MAIN || !mgr().NetMgr->isConnect())
            veteran_.startAfresh();
        veteran_.returnToCity();
        if (page == "MAIN") return;
        const std::string_view path = mgr().ViewMgr->pathOf(pageUnder(page).value_or(page));
        if (!mainScene()->changeView(0, path)) {
            veteran_.startAfresh();
            mainScene()->changeView(0, path);
        }
        veteran_.run(0.5);
    }

    Veteran veteran_;
};

/// Every reply and push of the catalogue that carries a list, with ten records in its lists and with the
/// most that the wire allows, on each page that shows it.
void largestReplies(benchmark::State& state) {
    constexpr size_t few = 10;
    const log::Sink previous = log::setSink({[](log::Level, std::string_view) {}, log::Level::error});
    for (auto _ : state) {
        ListLine line;
        for (const ListReply& reply : listReplies()) {
            const Cost ten = line.measure(reply, few);
            const Cost largest = line.measure(reply, mostRecords);
            state.counters[takeInOf(reply)] = largest.perRecord / ten.perRecord;
            state.counters[frameOf(reply)] = largest.frame / ten.frame;
        }
    }
    log::setSink(previous);
}
BENCHMARK(largestReplies)->Iterations(1)->Repetitions(1);

std::vector<Limit> listLimits() {
    // What a record costs the client as it comes, and what a frame costs it afterwards, are its size's.
    constexpr double most = 2;
    std::vector<Limit> limits;
    for (const ListReply& reply : listReplies()) {
        limits.push_back(Limit::counter("largestReplies", takeInOf(reply), most));
        limits.push_back(Limit::counter("largestReplies", frameOf(reply), most));
    }
    return limits;
}

const std::vector<Limit> limits = listLimits();

}  // namespace
}  // namespace gb::bench
