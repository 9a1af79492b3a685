#pragma once

// The environment variables that tell the fault library (FaultLibrary.cpp, preloaded by FaultInjection.h) which
// faults to make. They use the C library alone, as the fault library does.
namespace velmora::testing {

/* a folder: fdatasync and fsync of a file in it fail with EIO, as on a disk that cannot write */
inline constexpr const char* FailSyncIn = "VELMORA_FAULT_FAIL_SYNC_IN";

/* a path and a target: at the first statx of exactly that path (Qt's first look at a name; Velmora's own code uses
   lstat and stat) a symbolic link to the target is made there, once, as another local program could */
inline constexpr const char* LinkAt = "VELMORA_FAULT_LINK_AT";
inline constexpr const char* LinkTo = "VELMORA_FAULT_LINK_TO";
/* set: the planted link is removed again right after the next file is created (an open with O_CREAT or O_TMPFILE) */
inline constexpr const char* LinkGone = "VELMORA_FAULT_LINK_GONE";

/* set by the fault library in its process when it made the link, and when it removed it */
inline constexpr const char* LinkPlanted = "VELMORA_FAULT_LINK_PLANTED";
inline constexpr const char* LinkRemoved = "VELMORA_FAULT_LINK_REMOVED";

} // namespace velmora::testing
