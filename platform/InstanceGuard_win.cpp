#include "platform/InstanceGuard.h"

#include <windows.h>

namespace platform {

struct InstanceGuard::Lock {
    // The system closes the handle, and so releases the name, when the
    // process ends, however it ends.
    HANDLE mutex = nullptr;
};

InstanceGuard::InstanceGuard(const std::string &name)
{
    const std::wstring wide(name.begin(), name.end());
    lock_ = std::make_unique<Lock>();
    lock_->mutex = CreateMutexW(nullptr, TRUE, wide.c_str());
    const DWORD error = GetLastError();
    if (lock_->mutex && error != ERROR_ALREADY_EXISTS) {
        outcome_ = Outcome::Held;
        return;
    }
    // A mutex that cannot be made counts as another copy's: access is denied
    // when the name exists under another account, and no start beats two.
    outcome_ = Outcome::HeldByAnotherCopy;
    if (error != ERROR_ALREADY_EXISTS)
        problem_ = "mutex " + name + ": system error " + std::to_string(error);
}

// The mutex is held until the process ends, not until this object goes.
InstanceGuard::~InstanceGuard() = default;

} // namespace platform
