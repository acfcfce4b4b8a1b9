// Adding to and reading from dictionaries without overwriting or failing on a missing key.
#pragma once

namespace Morvik::GenericUti::DictionaryUtility {

/// False, and the dictionary unchanged, when the key is already there.
template <class Dictionary, class Key, class Value>
bool AddIfHasnt(Dictionary& dictionary, const Key& key, const Value& value) {
    return dictionary.try_emplace(key, value).second;
}

template <class Dictionary, class Key>
typename Dictionary::mapped_type Get(const Dictionary& dictionary, const Key& key,
                                     const typename Dictionary::mapped_type& defaultValue) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second : defaultValue;
}

}  // namespace Morvik::GenericUti::DictionaryUtility
