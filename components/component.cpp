#include "components/component.h"

#include "foundation/product_config.h"

namespace SetUp {

CComponent::CComponent(int id, std::string root, ComponentContext context)
    : CComponentImp(id, std::move(root), std::move(context)), buildVersion_(CProductConfig::instance().version()) {}

}  // namespace SetUp
