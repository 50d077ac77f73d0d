// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets pending window events run in the middle of a long operation.
class EventLoop {
  public:
    virtual ~EventLoop() = default;
    virtual void yield() = 0;
};
