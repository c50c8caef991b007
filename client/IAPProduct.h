// The product catalogue's entries: as delivered (PexaPayOrder, from the shipped list or
// the service platform) and as the game uses them (IAPProduct, with its display price).
#pragma once

#include <string>

#include "foundation/json/Json.h"

namespace GameClient {

class ClientConfig;

enum class IAPProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct PexaPayOrder {
  int ID = 0;
  std::string Name;
  std::string Payload;
  foundation::JRef<foundation::JObject> Info = foundation::JObject::New();
  float UsPrice = 0;
  float CnPrice = 0;
  std::string StoreID;
  int OrderIndex = 0;

  // An entry from its JSON object; fields of the wrong type take their defaults.
  static PexaPayOrder FromJson(const foundation::JObject& data);
};

struct IAPProduct {
  int ID = 0;
  std::string Name, Desc, ImgName;
  IAPProductType Type = IAPProductType::Consumable;
  std::string Goods;
  float CNPrice = 0, USPrice = 0;
  int OrderIndex = 0;
  std::string StoreID;
  PexaPayOrder PayOrder;
  foundation::JRef<foundation::JObject> OtherInfo;
  bool IsAvailable = false;

  IAPProduct(const PexaPayOrder& order, const ClientConfig& config);

  // The store's price text under "IAPPrice" when the host reported one, else "￥" and the
  // Chinese price in Chinese, "$" and the US price otherwise.
  std::string LocalPrice(const ClientConfig& config) const;
};

}  // namespace GameClient
