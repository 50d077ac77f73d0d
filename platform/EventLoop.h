// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets pending window events run in the middle of a long operation.
class EventLoop {
  public:
    virtual ~EventLoop() = default;
    virtual void yield() = 0;
    // Lets pending window events run while the thread waits for another (a call on a file
    // system that does not answer); not a step of the operation's own.
    virtual void answerEvents() { yield(); }
};
