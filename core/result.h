// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace core {

// The outcome of an operation that can fail: success, or the message the error box shows.
struct [[nodiscard]] Result
{
    QString error;

    static Result failure(const QString &message) { return Result {message}; }
    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

} // namespace core
