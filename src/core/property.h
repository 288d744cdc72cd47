#pragma once

#include <type_traits>

/// How a property travels through its accessors: numbers by value, everything else by constant reference.
template <typename T>
using PropertyValue = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

/// Declares a private field with the public accessors `getName` and `setName`, in a public section of a class.
/// An optional third argument is the field's first value; without it the field starts as zero or empty.
#define PROPERTY(Type, Name, ...)               \
private:                                        \
    Type Name##_{__VA_ARGS__};                  \
                                                \
public:                                         \
    PropertyValue<Type> get##Name() const {     \
        return Name##_;                         \
    }                                           \
    void set##Name(PropertyValue<Type> value) { \
        Name##_ = value;                        \
    }
