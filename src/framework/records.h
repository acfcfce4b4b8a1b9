// Finds the record of a given id in a list of shared records, such as the saved states of one map group's pay-in
// points. Records are shared so that whoever took one keeps it, at its address, while the list changes.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Zentho {

/// The first record with that id; null if there is none.
template <class Record>
std::shared_ptr<Record> FindRecord(const std::vector<std::shared_ptr<Record>>& records, std::string_view id) {
    for (const auto& record : records) {
        if (record && record->id == id) return record;
    }
    return nullptr;
}

/// The first record with that id, or a new one with that id appended to the list.
template <class Record>
std::shared_ptr<Record> FindOrAppendRecord(std::vector<std::shared_ptr<Record>>& records, std::string_view id) {
    if (std::shared_ptr<Record> found = FindRecord(records, id)) return found;
    auto& appended = records.emplace_back(std::make_shared<Record>());
    appended->id = id;
    return appended;
}

}  // namespace Zentho
