/*
 * Hides a file from reading for the calling thread. The constructor records the file's permissions
 * and cuts them to the owner's write alone. When the thread holds either permission-override
 * capability in effect, it drops both from its effective set through the raw capget and capset
 * system calls. The destructor raises them again and puts back the recorded permissions;
 * unreadable reports whether an open for reading fails now.
 */
#include "support/unreadable_file.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

namespace sortiva::testing {
namespace {

// The capability sets of the calling thread.
struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

bool GetCapabilities(Capabilities& caps) {
    return ::syscall(SYS_capget, &caps.header, caps.data) == 0;
}

bool SetCapabilities(Capabilities& caps) {
    return ::syscall(SYS_capset, &caps.header, caps.data) == 0;
}

// Both capabilities are numbered below 32, so they sit in the first version-3 data word, data[0].
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

}  // namespace

UnreadableFile::UnreadableFile(std::filesystem::path path)
    : path_(std::move(path)), permissions_(std::filesystem::status(path_).permissions()) {
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write);
    Capabilities caps;
    if (GetCapabilities(caps) && (caps.data[0].effective & kOverrides) != 0) {
        caps.data[0].effective &= ~kOverrides;
        // This is recorded only when the drop succeeded, so the destructor raises nothing this
        // object did not lower.
        privilegesSetAside_ = SetCapabilities(caps);
    }
}

UnreadableFile::~UnreadableFile() {
    if (privilegesSetAside_) {
        Capabilities caps;
        if (GetCapabilities(caps)) {
            // Only bits still permitted can return, since effective may not exceed permitted.
            caps.data[0].effective |= caps.data[0].permitted & kOverrides;
            SetCapabilities(caps);
        }
    }
    std::error_code ignored;
    // The file may have been replaced meanwhile; whatever stands at the path gets the old permissions.
    std::filesystem::permissions(path_, permissions_, ignored);
}

bool UnreadableFile::unreadable() const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    // Any failure counts here, a missing file included.
    if (fd < 0) return true;
    ::close(fd);
    return false;
}

}  // namespace sortiva::testing
