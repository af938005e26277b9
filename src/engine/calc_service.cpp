#include "calc_service.h"

#include <system_error>

#include "base/diagnostics.h"
#include "base/threads.h"
#include "characters.h"
#include "tic_tac_engine.h"

namespace calc {
std::mutex mutex;
}

std::atomic<std::thread*> s_calcThread{nullptr};
std::atomic<unsigned char> s_calcDone{0};
std::atomic<unsigned char> s_calcForDemo{0};
int s_calcBoardSize = 0;

namespace {

// The one worker thread object; joined at safe points and before the next worker starts.
std::thread s_worker;
std::atomic<void (*)()> s_finishedNotifier{nullptr};

// Raises the completion flag the match polls, and says so.
void markCalcDone() {
    s_calcDone.store(1, std::memory_order_release);
    if (void (*notify)() = s_finishedNotifier.load(std::memory_order_acquire)) notify();
}

void playAIMove(CTicTacEngine& engine, int opponentId) {
    SCharacter character = kDemoCharacter;
    if (s_calcForDemo.load(std::memory_order_relaxed) == 0) {
        switch (lookupCharacter(s_calcBoardSize, opponentId, character)) {
        case CharacterLookup::UnknownBoardSize:
            halt("illegal board size");
        case CharacterLookup::UnknownOpponent:
            halt("illegal chr$ id");
        case CharacterLookup::Found:
            break;
        }
    }
    engine.Kv_ReadyForCalculateMove(character.level, character.code, nullptr, kCalculationFlags);
    while (engine.Kv_CalculateMove() == 0) {
    }
    CGameSpecificMove move;
    if (engine.Kv_GetChosenMove(move) != 0) engine.Kv_AddMoveToHistory(kLiveState, move, kRealMove);
}

void ThreadedAiCalcMove(CTicTacEngine* engine, int opponentId) {
    std::lock_guard<std::mutex> lock(calc::mutex);
    playAIMove(*engine, opponentId);
    s_calcThread.store(nullptr, std::memory_order_release);
    markCalcDone();
}

void ThreadedCalcHint(CTicTacEngine* engine) {
    std::lock_guard<std::mutex> lock(calc::mutex);
    engine->calculateHint();
    markCalcDone();
}

// The engine the current computer move runs on, for the stop request.
std::atomic<CTicTacEngine*> s_calcEngine{nullptr};

// Called with no worker running. A stop request that arrived as the last worker was finishing
// is dropped here, so that it cannot cut the next calculation short.
void prepareWorker(CTicTacEngine& engine) {
    // Joining comes first: an older worker could otherwise set s_calcDone again after the reset
    // below.
    waitForCalcSafePoint();
    engine.clearStopRequest();
    s_calcDone.store(0, std::memory_order_relaxed);
}

// Without threads the calculation waits for the host's frame loop, which runs it once the frame
// that started it has been shown.
std::function<void()> s_pending;

template <typename Work, typename... Args> int launch(Work work, Args... args) {
    if constexpr (!base::kThreadsAvailable) {
        s_pending = [work, args...] { work(args...); };
        return 0;
    }
    try {
        s_worker = std::thread(work, args...);
        return 0;
    } catch (const std::system_error& e) {
        // No worker: the match finds the calculation done and the board unchanged.
        s_calcThread.store(nullptr, std::memory_order_relaxed);
        s_calcDone.store(1, std::memory_order_release);
        return e.code().value() != 0 ? e.code().value() : 1;
    }
}

} // namespace

int startAiMoveThread(CTicTacEngine& engine, int opponentId, bool demo) {
    prepareWorker(engine);
    s_calcForDemo.store(demo ? 1 : 0, std::memory_order_relaxed);
    s_calcEngine.store(&engine, std::memory_order_relaxed);
    // Published before the launch, because a fast worker may clear it at once; storing it
    // afterwards could leave a finished worker marked as running. The release store also makes
    // s_calcEngine visible to requestCalcStop.
    s_calcThread.store(&s_worker, std::memory_order_release);
    return launch(ThreadedAiCalcMove, &engine, opponentId);
}

int startBackgroundWork(std::function<void()> work) {
    waitForCalcSafePoint();
    s_calcDone.store(0, std::memory_order_relaxed);
    return launch([work = std::move(work)] {
        std::lock_guard<std::mutex> lock(calc::mutex);
        work();
        markCalcDone();
    });
}

bool isBackgroundWorkComplete() {
    return s_calcDone.load(std::memory_order_acquire) != 0;
}

bool isAIMoveThreadComplete() {
    return s_calcDone.load(std::memory_order_acquire) != 0;
}

int startHintThread(CTicTacEngine& engine) {
    prepareWorker(engine);
    return launch(ThreadedCalcHint, &engine);
}

bool isHintThreadComplete() {
    return s_calcDone.load(std::memory_order_acquire) != 0;
}

void requestCalcStop() {
    if (s_calcThread.load(std::memory_order_acquire) == nullptr) return;
    if (CTicTacEngine* engine = s_calcEngine.load(std::memory_order_relaxed)) engine->requestStop();
}

void runPendingCalculation() {
    if (!s_pending) return;
    const std::function<void()> work = std::move(s_pending);
    s_pending = nullptr;
    work();
}

void waitForCalcSafePoint() {
    runPendingCalculation();
    if (s_worker.joinable()) s_worker.join();
}

void setCalcFinishedNotifier(void (*notify)()) {
    s_finishedNotifier.store(notify, std::memory_order_release);
}

void stopCalcAndWait() {
    requestCalcStop();
    waitForCalcSafePoint();
}
