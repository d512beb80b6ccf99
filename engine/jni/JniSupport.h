// The engine's side of a Java host: the virtual machine it was loaded
// into, the current thread's environment, and the host bridge that sends
// the game's requests to the host's static Java methods.
#pragma once

#include <jni.h>

#include "engine/host_bridge.h"

namespace engine::jni {

// Kept from the library's load; every later call reaches Java through it.
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();
// The calling thread's environment, attaching the thread when it is not
// yet known to the virtual machine; null without a virtual machine.
JNIEnv* env();

// Requests as static method calls: class found by name, method by name and
// signature. What cannot be found is skipped silently, any Java exception
// cleared; every local reference made on the way is released.
class JniHostBridge : public HostBridge {
 public:
  bool callStatic(const HostRequest& request) override;
};

}  // namespace engine::jni
