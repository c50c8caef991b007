/*
 * Turns a catalogue entry's JSON into a PexaPayOrder, that order into an IAPProduct, and picks the
 * price text to show. FromJson comes first, because the constructor takes the name, description,
 * image and type from the order's Info object and not from the order itself. LocalPrice looks in
 * the configuration at each call, so a price that arrives there later shows without rebuilding the
 * product.
 */
#include "client/IAPProduct.h"

#include "client/ClientConfig.h"
#include "foundation/json/NumberText.h"
#include "foundation/localization/Localization.h"

namespace GameClient {

using foundation::JObject;

PexaPayOrder PexaPayOrder::FromJson(const JObject& data) {
  PexaPayOrder order;
  order.ID = data["id"]->OptInt(0);
  order.Name = data["name"]->OptString();
  order.Payload = data["payload"]->OptString();
  order.Info = data["info"]->OptObject();
  order.UsPrice = data["usPrice"]->OptFloat(0);
  order.CnPrice = data["cnPrice"]->OptFloat(0);
  order.StoreID = data["googlePlayID"]->OptString();
  order.OrderIndex = data["order"]->OptInt(0);
  return order;
}

IAPProduct::IAPProduct(const PexaPayOrder& order, const ClientConfig& config)
    : ID(order.ID),
      Name((*order.Info)["name"]->OptString()),
      Desc((*order.Info)["desc"]->OptString()),
      ImgName((*order.Info)["img"]->OptString()),
      Type(static_cast<IAPProductType>((*order.Info)["type"]->OptInt(0))),
      Goods(order.Payload),
      CNPrice(order.CnPrice),
      USPrice(order.UsPrice),
      OrderIndex(order.OrderIndex),
      StoreID(order.StoreID),
      PayOrder(order),
      OtherInfo(JObject::New()) {
  // The type goes in as its number, so a Subscription is written as 2.
  OtherInfo->Add("productType", static_cast<int>(Type));
  OtherInfo->Add("desc", Desc);
  OtherInfo->Add("payType", config.TypeName);
}

std::string IAPProduct::LocalPrice(const ClientConfig& config) const {
  const auto prices = config["IAPPrice"]->GetObject();
  if (prices) {
    const auto price = (*prices)[StoreID];
    // A price given as a JSON string is returned unchanged; any other valid value is returned as
    // its JSON text, with no currency sign added.
    if (price->IsValid()) return price->IsString() ? price->AsString() : price->ToString();
  }
  if (foundation::Localization::Language() == foundation::LanguageEnum::zh)
    return "￥" + foundation::NumberText::FloatToText(CNPrice);
  return "$" + foundation::NumberText::FloatToText(USPrice);
}

}  // namespace GameClient
