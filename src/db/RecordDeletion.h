#pragma once
// The question a person answers before a grid or a navigator deletes a row.

namespace duvo {

inline constexpr const char* kDeleteRecordQuestion = "Delete record?";

// True when the person confirms ("OK"); always true without an application.
bool confirmRecordDelete();

}  // namespace duvo
