// Messages meant for the designer's editor only. The game has no editor, so they go nowhere.
#pragma once

namespace Zentho::EditorLog {

template <class Object>
void Message(const Object&) {}

template <class Object>
void Warning(const Object&) {}

template <class Object>
void Error(const Object&) {}

}  // namespace Zentho::EditorLog
