#pragma once

#include "engine/content/picture_decoder.h"
#include "platform/desktop/curl_web.h"
#include "platform/desktop/desktop_device_info.h"
#include "platform/desktop/desktop_native_library.h"
#include "platform/mobile_services.h"

namespace Quorlin {

/// The device services behind the plugin and the feeds. They need the engine, and do nothing until they are called.
struct DesktopOnlineServices {
    CurlWeb web;
    DesktopDeviceInfo device;
    MobileServices mobileServices;
    MainThreadDispatcher dispatcher;
    /// After the dispatcher, so that its thread has ended before the dispatcher goes.
    PictureDecoder pictures;
    /// Last, so that its thread has ended before anything that it calls goes.
    DesktopNativeLibrary nativeLibrary;
};

}  // namespace Quorlin
