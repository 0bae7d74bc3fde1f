#pragma once
// What a modal box, chooser or dialog does to its caller while it is up: it runs a nested event
// loop. A test double that answers without one hides every object freed under its own callback.

#include <QMessageBox>

#include <functional>
#include <utility>

// Runs a nested event loop, as QDialog::exec() does, until nothing more is ready: every posted
// event and what those post in turn, the deferred deletes Qt lets a nested loop run, ready
// sockets and due timers. It never waits for a timer or a socket that is not ready yet.
// inside, when set, runs from within the loop once it is idle (where a user's click would land);
// the loop then runs until idle again.
void runModalLoop(const std::function<void()>& inside = {});

// What Enter on a box answers: its default button, else the first button it offers.
QMessageBox::StandardButton enterAnswer(
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

// A stand-in for a request that waits for its reply: the wait's nested loop runs first, then
// answer gives the reply.
template<class Answer> auto afterModalLoop(Answer answer)
{
    return [answer](auto&&... args) mutable {
        runModalLoop();
        return answer(std::forward<decltype(args)>(args)...);
    };
}
