#pragma once
// The start-up companion of the user-report client: when the app starts it
// configures the client with the game's settings (version; the save file
// and the preferences copied into each report), unless one is configured.
#include "platform/component.h"
#include "platform/reports/user_report_client.h"

using platform::UserReportClient;

class UserReportStartup : public platform::Component {
 public:
  void Awake() override;
};

// The settings the game reports with.
platform::UserReportSettings GameReportSettings();
