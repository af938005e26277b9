#pragma once
// The computer-move and hint service: one calculation at a time runs on a worker thread while
// the match keeps animating, and raises a completion flag the match polls every frame.
//
// Guarantees: the worker holds `mutex` for its whole calculation and plays the computer's move
// into the engine itself before it sets `s_calcDone` (release); the main thread reads the
// engine only after it has seen `s_calcDone` set (acquire) or after `waitForCalcSafePoint`.
// Nothing here is to be called from two main threads at once.

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

class CTicTacEngine;

namespace calc {
extern std::mutex mutex; // held by a worker for the whole of its calculation
}

// Non-null from the start of a computer-move worker until it has played its move.
extern std::atomic<std::thread*> s_calcThread;
// 0 while a worker (move or hint) runs, 1 once it has finished.
extern std::atomic<unsigned char> s_calcDone;
// Non-zero when the running computer move is the title screen's demo game.
extern std::atomic<unsigned char> s_calcForDemo;
// The board size of the current match (3, 4, 5, 6 or 15), set when a new game starts.
extern int s_calcBoardSize;

// Starts the computer's move for opponent opponentId (1..12), or the demo character; returns
// the thread-creation result (0 on success). Unknown board sizes and opponents stop the program.
int startAiMoveThread(CTicTacEngine& engine, int opponentId, bool demo);
bool isAIMoveThreadComplete();
// Starts a hint for the side to move; the hint stays in the engine's chosen move.
int startHintThread(CTicTacEngine& engine);
bool isHintThreadComplete();

// Runs work that reads no engine (the search of a game looked back at) on the worker, so that
// the screen keeps animating; its results are the caller's to read once it is complete. A
// non-zero result when no worker could be started: the work has not run.
int startBackgroundWork(std::function<void()> work);
bool isBackgroundWorkComplete();

// Asks a running computer move to finish with the best move found so far (going to the
// background, shutting down). A hint is left to finish.
void requestCalcStop();
// Where there are no threads (a browser page that is not cross-origin isolated), a started
// calculation waits until the host's frame loop calls this, after the frame that started it has
// been shown; it then runs to its end here. Elsewhere nothing waits and this does nothing.
void runPendingCalculation();
// Returns once no worker runs: the safe point for saving, a new game and shutting down.
void waitForCalcSafePoint();
// Shut-down: stop a running computer move and wait for the worker.
void stopCalcAndWait();
// Called on the worker each time a calculation has finished (its completion flag raised), to
// wake a frame loop that sleeps while nothing moves; none by default, null to remove it.
void setCalcFinishedNotifier(void (*notify)());
