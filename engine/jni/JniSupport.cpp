#include "JniSupport.h"

#include <string>

namespace engine::jni {
namespace {
JavaVM* g_vm = nullptr;

// A local reference released when it goes out of scope.
template <class T>
class Local {
 public:
  Local(JNIEnv* e, T ref) : env_(e), ref_(ref) {}
  ~Local() {
    if (ref_) env_->DeleteLocalRef(ref_);
  }
  Local(const Local&) = delete;
  Local& operator=(const Local&) = delete;
  T get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  JNIEnv* env_;
  T ref_;
};

// Clears a pending Java exception; true if there was one.
bool cleared(JNIEnv* e) {
  if (!e->ExceptionCheck()) return false;
  e->ExceptionClear();
  return true;
}
}  // namespace

void setJavaVM(JavaVM* vm) {
  g_vm = vm;
}

JavaVM* javaVM() {
  return g_vm;
}

JNIEnv* env() {
  if (!g_vm) return nullptr;
  void* e = nullptr;
  const jint got = g_vm->GetEnv(&e, JNI_VERSION_1_4);
  if (got == JNI_OK) return static_cast<JNIEnv*>(e);
  if (got != JNI_EDETACHED) return nullptr;
  JNIEnv* attached = nullptr;
  if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK)
    return nullptr;
  return attached;
}

bool JniHostBridge::callStatic(const HostRequest& r) {
  JNIEnv* e = env();
  if (!e) return false;
  const Local<jclass> cls(e, e->FindClass(r.className.c_str()));
  if (cleared(e) || !cls) return false;
  const jmethodID m = e->GetStaticMethodID(cls.get(), r.method.c_str(), r.signature.c_str());
  if (cleared(e) || !m) return false;
  // The argument list is read off the signature: our requests take no
  // argument or one string.
  const bool takesString = r.signature.rfind("(Ljava/lang/String;)", 0) == 0;
  const Local<jstring> arg(e, takesString ? e->NewStringUTF(r.arg.value_or("").c_str()) : nullptr);
  if (cleared(e)) return false;
  const size_t close = r.signature.find(')');
  const char returns = close + 1 < r.signature.size() ? r.signature[close + 1] : 'V';
  switch (returns) {
    case 'L':
    case '[': {
      const Local<jobject> result(e, takesString
                                         ? e->CallStaticObjectMethod(cls.get(), m, arg.get())
                                         : e->CallStaticObjectMethod(cls.get(), m));
      break;
    }
    case 'Z':
      takesString ? e->CallStaticBooleanMethod(cls.get(), m, arg.get())
                  : e->CallStaticBooleanMethod(cls.get(), m);
      break;
    case 'I':
      takesString ? e->CallStaticIntMethod(cls.get(), m, arg.get())
                  : e->CallStaticIntMethod(cls.get(), m);
      break;
    default:
      takesString ? e->CallStaticVoidMethod(cls.get(), m, arg.get())
                  : e->CallStaticVoidMethod(cls.get(), m);
      break;
  }
  cleared(e);  // the host's own failure is the host's: the game goes on
  return true;
}

}  // namespace engine::jni
