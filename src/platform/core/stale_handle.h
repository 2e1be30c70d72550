// A call given a handle whose object is gone is a harmless no-op, and a
// bug in the caller that a debug build reports. Tests of the no-op switch
// the report off.
#pragma once

namespace win::detail {

void ReportStaleHandle(const char* call);
void SetStaleHandleAsserts(bool on);

}  // namespace win::detail
