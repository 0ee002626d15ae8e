// The statistics reports the app posts while it starts, updates its resources and logs in,
// the fixed addresses of the statistics and server-configuration services, and the download
// folder that goes first in the engine's file search path.
//
// A report is a form body "key=statistics&value=<code>&uuid=...&os=android&sysver=...
// &sysmodel=..." followed by the optional device, channel and player fields and the caller's
// extra fields; every value is URL-encoded, and only the code is logged (the body carries the
// installation id and the player's name). Build the extra fields with `statisticsField`.
// The post has no callback: network failures are not observed.
//
// Threads: the posts run on the game thread and on the preloader's download thread. The
// installation id is read once on the game thread (`setStatisticsInstallationId` from the
// start-up) and the posts use that copy.
#pragma once

#include <string>

// "&<key>=<value>" with the value URL-encoded: one extra field of a report.
std::string statisticsField(const std::string& key, const std::string& value);

// Posts the report to the link "statisticsURL" of the server configuration; sends nothing
// when the configuration has no such link.
void sendStatisticsHttpPost(int code, const std::string& extra);
// Posts the report to `url`, or to the built-in statistics address when `url` is empty.
void doSendStatisticsHttpPost(int code, const std::string& extra, const std::string& url);
// The body of a report as posted (exposed for the post and the tests).
std::string buildStatisticsBody(int code, const std::string& extra);

// The installation id the reports carry. Set on the game thread at start; until then a post
// asks `getUUID` itself.
void setStatisticsInstallationId(const std::string& id);

// The built-in addresses; the host may replace them (settings of the build).
std::string getDefaultStatisticsUrl();
void setDefaultStatisticsUrl(const std::string& url);
std::string getQarConfigUrl();
// Also ORVConfig's server-configuration address, whether or not the start-up has run.
void setQarConfigUrlSetting(const std::string& url);

// The writable path followed by "KESRA_resources/" (logged as "resPath = ...").
std::string getResResPath();
// Puts getResResPath at the front of the engine's search paths unless it is already among
// them, then logs every path. Game thread.
void setGameResSearchPath();
// Logs each search path as "searchPath<i> = <path>".
void printAllSearchPath();
