#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets (or, for a null value, removes) one environment variable for its
// lifetime and puts back what was there before.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char *name, const char *value)
        : name_(name), old_(qgetenv(name)), hadOld_(qEnvironmentVariableIsSet(name))
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironmentVariable()
    {
        if (hadOld_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable &) = delete;
    ScopedEnvironmentVariable &operator=(const ScopedEnvironmentVariable &) = delete;

private:
    const char *name_;
    QByteArray old_;
    bool hadOld_;
};
