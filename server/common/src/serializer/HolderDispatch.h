#pragma once

#include <type_traits>

#include "serializer/FieldDescriptor.h"

namespace Zavez::detail
{

// Calls f with the holder as its exact class for the scalar kinds, so that
// its operations are called directly (and inlined) instead of through the
// virtual table; other holders are passed as CHolder.
template <class F> inline decltype(auto) withHolder(EHolderKind kind, CHolder* holder, F&& f)
{
    switch (kind)
    {
    case EHolderKind::UInt:
        return f(static_cast<CVHolder<unsigned int>*>(holder));
    case EHolderKind::Int:
        return f(static_cast<CVHolder<int>*>(holder));
    case EHolderKind::Funds:
        return f(static_cast<CVHolder<long long>*>(holder));
    case EHolderKind::Double:
        return f(static_cast<CVHolder<double>*>(holder));
    case EHolderKind::String:
        return f(static_cast<CVHolder<hol::base::CStringUtf8>*>(holder));
    case EHolderKind::Password:
        // Only its text form differs, and that is never dispatched here.
        return f(static_cast<CVHolder<hol::base::CStringUtf8>*>(holder));
    case EHolderKind::IntAsChar:
        return f(static_cast<CAsHolder<int, char>*>(holder));
    case EHolderKind::BoolAsChar:
        return f(static_cast<CAsHolder<bool, char>*>(holder));
    case EHolderKind::Other:
        break;
    }
    return f(holder);
}

template <class H> constexpr bool kIsDirect = !std::is_same_v<std::remove_const_t<H>, CHolder>;

} // namespace Zavez::detail
