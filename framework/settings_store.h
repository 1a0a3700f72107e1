// The user's settings, kept between runs.
#pragma once

#include <string>

class TSettingsStore {
 public:
  virtual ~TSettingsStore() = default;

  // "" when never set.
  virtual std::string Setting(const std::string& key) = 0;
  virtual void SetSetting(const std::string& key, const std::string& value) = 0;
};

// The installed backend's settings.
TSettingsStore& SettingsStore();
