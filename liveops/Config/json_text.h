#pragma once
// A JSON value as the text the configuration packages convert from: a string as it stands, numbers in the
// device's culture, "True" and "False", containers as their JSON text, "" for null.

#include <string>

#include <nlohmann/json.hpp>

namespace Pelmak::Config {

std::string JsonValueText(const nlohmann::ordered_json& value);

}  // namespace Pelmak::Config
