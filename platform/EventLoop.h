// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets pending window events run in the middle of a long operation.
class EventLoop {
  public:
    virtual ~EventLoop() = default;
    virtual void yield() = 0;
    // The same while the caller waits for another thread (a file being read, a call on a file
    // system that does not answer): how often a wait yields depends on the machine's load, which a
    // test's double counts apart.
    virtual void yieldWhileWaiting() { yield(); }
    // Whether the next yield may take new input (a click, a key, a close request), which may run
    // any handler: the caller first brings what such a handler could read up to date. A yield
    // that only delivers what the program itself posted need not wait for that.
    virtual bool nextYieldTakesInput() const { return true; }
};
