#include "settings/core/deptharrangement.h"

namespace vortella {

std::vector<ControlLook> depthArrangement(bool depth)
{
    const bool plain = !depth;
    return {
        {QStringLiteral("Label10"), plain, plain},
        {QStringLiteral("Edit1"), plain, plain},
        {QStringLiteral("Label18"), depth, std::nullopt},
        {QStringLiteral("CheckBox2"), depth, depth},
        {QStringLiteral("Label9"), depth, depth},
        {QStringLiteral("CheckBox5"), depth, std::nullopt},
        {QStringLiteral("Label16"), depth, std::nullopt},
        {QStringLiteral("CheckBox3"), std::nullopt, plain},
        {QStringLiteral("Label13"), std::nullopt, plain},
        {QStringLiteral("Label15"), std::nullopt, plain},
        {QStringLiteral("Edit4"), std::nullopt, plain},
    };
}

} // namespace vortella
