#pragma once

namespace kelmora {

namespace AnalyticEventName {
inline constexpr const char* APP_INSTALL = "app_install";
inline constexpr const char* APP_START = "app_start";
inline constexpr const char* AREA_COMPLETED = "area_completed";
inline constexpr const char* AREA_UPGRADED = "area_upgraded";
inline constexpr const char* AREA_UNLOCKED = "area_unlocked";
inline constexpr const char* BENCHMARK = "benchmark";
inline constexpr const char* FUNNEL = "funnel";
inline constexpr const char* DEVICE_INFO = "device_info";
inline constexpr const char* LOAD_TIME_BETWEEN_VIEWS = "load_time_between_views";
inline constexpr const char* TRAVEL = "travel";
inline constexpr const char* BOARD_EVENT_STARTED = "board_event_started";
inline constexpr const char* BOARD_EVENT_COMPLETED = "board_event_completed";
inline constexpr const char* ALERT_LOW_MEMORY = "alert_low_memory";
inline constexpr const char* ALERT_LOW_FPS = "alert_low_fps";
inline constexpr const char* ALERT_SERVER_ERROR = "alert_server_error";
inline constexpr const char* ALERT_DATA_ERROR = "alert_data_error";
inline constexpr const char* ALERT_MAXEVENTS = "alert_max_events";
inline constexpr const char* BENCHMARK_FPS = "benchmark_fps";
inline constexpr const char* BENCHMARK_MEMORY = "benchmark_memory";
inline constexpr const char* BENCHMARK_PROFILE = "benchmark_profile";
inline constexpr const char* IN_APP_PURCHASE = "in_app_purchase";
} // namespace AnalyticEventName

namespace AnalyticParameterKey {
inline constexpr const char* AREA = "area";
inline constexpr const char* UPGRADE_STEP = "upgrade_step";
inline constexpr const char* FUNNEL_NAME = "funnel_name";
inline constexpr const char* STEP_ID = "step_id";
inline constexpr const char* DEVICE = "device";
inline constexpr const char* OS = "os";
inline constexpr const char* GRAPHICS = "graphics";
inline constexpr const char* PROCESSOR = "processor";
inline constexpr const char* SCREEN = "screen";
inline constexpr const char* DPI = "dpi";
inline constexpr const char* MEMORY_RESERVED = "memory_reserved";
inline constexpr const char* MEMORY_USAGE = "memory_usage";
inline constexpr const char* MEMORY_USAGE_PERCENTAGE = "memory_usage_percentage";
inline constexpr const char* FPS = "fps";
inline constexpr const char* VIEW_TYPE = "view_type";
inline constexpr const char* FROM_TO_VIEW = "from_to_view";
inline constexpr const char* TAG = "tag";
inline constexpr const char* DURATION = "duration";
inline constexpr const char* EVENT_TYPE = "event_type";
inline constexpr const char* QUIZ_ID = "quiz_id";
inline constexpr const char* QUIZ_TYPE = "quiz_type";
inline constexpr const char* QUIZ_ANSWER_TYPE = "quiz_answer_type";
inline constexpr const char* COIN_REWARD = "coin_reward";
inline constexpr const char* TICKET_REWARD = "ticket_reward";
inline constexpr const char* SUCCEEDED = "succeeded";
inline constexpr const char* URL = "url";
inline constexpr const char* ERROR_CODE = "error_code";
inline constexpr const char* ERROR_MESSAGE = "error_message";
inline constexpr const char* DID_QUIT = "did_quit";
inline constexpr const char* COMPLETED_ROUNDS = "completed_rounds";
inline constexpr const char* IAP_PRODUCT_ID = "iap_product_id";
inline constexpr const char* IAP_SUCCESS = "iap_purchase_success";
inline constexpr const char* IAP_ENTRYPOINT = "iap_entrypoint";
} // namespace AnalyticParameterKey

} // namespace kelmora
