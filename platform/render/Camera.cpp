#include "platform/render/Camera.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SceneWalker.h"

namespace Platform
{

namespace
{
constexpr int FallbackScreenWidth = 1080;
constexpr int FallbackScreenHeight = 1920;
}  // namespace

Camera* Camera::Main()
{
    Camera* found = nullptr;
    SceneWalker::ForEachComponent<Camera>([&](Camera& camera) {
        if (camera.IsEnabled() && camera.GetSceneObject().GetTag() == MainCameraTag)
            found = &camera;
        return found == nullptr;
    });
    return found;
}

Camera* Camera::FirstInScene(const Scene& scene)
{
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i)
        if (Camera* camera = scene.GetRoot(i).GetComponentInChildren<Camera>())
            return camera;
    return nullptr;
}

int Camera::GetPixelWidth() const
{
    if (m_target != nullptr)
        return m_target->Width();
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? runtime->GetDevice().ScreenWidth() : FallbackScreenWidth;
}

int Camera::GetPixelHeight() const
{
    if (m_target != nullptr)
        return m_target->Height();
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? runtime->GetDevice().ScreenHeight() : FallbackScreenHeight;
}

float Camera::GetAspect() const
{
    const int height = GetPixelHeight();
    return height > 0 ? static_cast<float>(GetPixelWidth()) / static_cast<float>(height) : 1.0f;
}

bool Camera::SeesLayer(int layer) const
{
    if (layer < 0 || layer > 31)
        return m_cullingMask == 0xFFFFFFFFu;
    return ((m_cullingMask >> layer) & 1u) != 0;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Transform& transform = GetTransform();
    const Vector3 offset = world - transform.GetPosition();
    const float right = Vector3::Dot(offset, transform.Right());
    const float up = Vector3::Dot(offset, transform.Up());
    return {(right / HalfWidth() + 1.0f) * 0.5f, (up / HalfHeight() + 1.0f) * 0.5f,
            Vector3::Dot(offset, transform.Forward())};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Transform& transform = GetTransform();
    return transform.GetPosition() + transform.Right() * ((viewport.x * 2.0f - 1.0f) * HalfWidth()) +
           transform.Up() * ((viewport.y * 2.0f - 1.0f) * HalfHeight()) + transform.Forward() * viewport.z;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    return {screen.x / static_cast<float>(GetPixelWidth()), screen.y / static_cast<float>(GetPixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    return {viewport.x * static_cast<float>(GetPixelWidth()), viewport.y * static_cast<float>(GetPixelHeight()),
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Affine2D Camera::LogicalFromWorld(Vector2 targetSize) const
{
    const Transform& transform = GetTransform();
    const Vector3 position = transform.GetPosition();
    const Vector3 right = transform.Right();
    const Vector3 up = transform.Up();
    const float sx = targetSize.x / (2.0f * HalfWidth());
    const float sy = targetSize.y / (2.0f * HalfHeight());
    // Pixel x grows along the camera's right, pixel y against its up (targets are y down).
    return {sx * right.x,
            -sy * up.x,
            sx * right.y,
            -sy * up.y,
            targetSize.x * 0.5f - sx * (right.x * position.x + right.y * position.y),
            targetSize.y * 0.5f + sy * (up.x * position.x + up.y * position.y)};
}

Bounds Camera::ViewBounds() const
{
    Bounds bounds;
    const Vector3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (const Vector3& corner : corners)
    {
        Vector3 world = ViewportToWorldPoint(corner);
        world.z = 0.0f;
        bounds.Encapsulate(world);
    }
    return bounds;
}

bool Camera::Render()
{
    if (m_target == nullptr)
    {
        Log::Error("Camera on " + GetSceneObject().GetName() + " has no target texture to render into");
        return false;
    }
    Runtime& runtime = Runtime::Current();
    FontLibrary* fonts = runtime.TryGetService<FontLibrary>();
    if (fonts == nullptr)
    {
        Log::Error("Camera render needs the FontLibrary service");
        return false;
    }
    if (SceneRenderer* renderer = runtime.TryGetService<SceneRenderer>())
        return renderer->RenderToTexture(*this, *m_target, *fonts);
    SceneRenderer oneShot;
    return oneShot.RenderToTexture(*this, *m_target, *fonts);
}

}  // namespace Platform
