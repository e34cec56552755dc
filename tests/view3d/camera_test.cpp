#include "view3d/camera/camera.h"
#include "view3d/camera/camera_controller.h"

#include <gtest/gtest.h>

#include <Qt>

#include <cmath>

namespace {

// Where a world point lands in normalised device coordinates (x right, y up).
QVector3D on_screen(const Camera& camera, const QVector3D& p, float aspect = 1.0f) {
    return (camera.projection(aspect, 0.1f, 1000.0f) * camera.view()).map(p);
}

void expect_near(const QVector3D& got, const QVector3D& want, float tolerance = 1e-4f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "axis " << i;
}

}  // namespace

// Looking straight down north is at the top and east at the right; looking
// from any side the sky is up and the picture is not mirrored.
TEST(Camera, NorthIsUpAndEastIsRightWhateverTheView) {
    struct Case {
        const char* what;
        QVector3D eye, at;
        QVector3D north_goes, east_goes;  // signs of the screen's x and y
    };
    const Case cases[] = {
        {"straight down", {5, 5, 10}, {5, 5, 0}, {0, 1, 0}, {1, 0, 0}},
        {"from the south", {5, 20, 3}, {5, 5, 0}, {0, 1, 0}, {1, 0, 0}},
        {"from the west", {-10, 5, 3}, {5, 5, 0}, {-1, 0, 0}, {0, 1, 0}},
        {"from the north", {5, -10, 3}, {5, 5, 0}, {0, -1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.look_at(c.eye, c.at);
        const QVector3D centre = on_screen(camera, c.at);
        EXPECT_NEAR(centre.x(), 0, 1e-4) << c.what;
        EXPECT_NEAR(centre.y(), 0, 1e-4) << c.what;
        const QVector3D north = on_screen(camera, c.at + QVector3D(0, -1, 0)) - centre;
        const QVector3D east = on_screen(camera, c.at + QVector3D(1, 0, 0)) - centre;
        for (int i = 0; i < 2; ++i) {
            if (c.north_goes[i] != 0) {
                EXPECT_GT(north[i] * c.north_goes[i], 0.01f) << c.what << " north " << i;
            }
            if (c.east_goes[i] != 0) {
                EXPECT_GT(east[i] * c.east_goes[i], 0.01f) << c.what << " east " << i;
            }
        }
        // Up in the world is up on the screen, unless looking straight down.
        if (c.eye.z() < 5) {
            EXPECT_GT((on_screen(camera, c.at + QVector3D(0, 0, 1)) - centre).y(), 0.01f) << c.what;
        }
        EXPECT_NEAR(camera.distance, (c.at - c.eye).length(), 1e-4) << c.what;
    }
}

TEST(Camera, OrbitAndZoomKeepTheCentrePanMovesIt) {
    Camera camera;
    camera.look_at({10, 30, 8}, {10, 10, 0});
    const QVector3D centre = camera.centre();
    camera.orbit(70, -20);
    expect_near(camera.centre(), centre);
    EXPECT_NEAR((camera.eye - centre).length(), camera.distance, 1e-3);
    camera.orbit(0, 500);
    EXPECT_FLOAT_EQ(camera.pitch, 90);
    camera.orbit(0, -500);
    EXPECT_FLOAT_EQ(camera.pitch, 1);  // never under the ground
    camera.zoom(0.5f);
    expect_near(camera.centre(), centre);
    const float before = camera.distance;
    camera.pan(3, 0);
    expect_near(camera.centre(), centre + camera.right() * 3);
    EXPECT_FLOAT_EQ(camera.distance, before);
    camera.centre_on({1, 2, 0});
    expect_near(camera.centre(), {1, 2, 0});
}

TEST(Camera, HomeFramesTheWholeBoxFromTheSouth) {
    for (const float aspect : {0.5f, 1.0f, 16.0f / 9.0f}) {
        Camera camera;
        const QVector3D lo(0, 0, 0), hi(1024, 512, 2);
        camera.frame(lo, hi, aspect);
        EXPECT_GT(camera.eye.y(), 256) << "seen from the south";
        for (int i = 0; i < 8; ++i) {
            const QVector3D corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
            const QVector3D p = (camera.projection(aspect, 1.0f, 10000.0f) * camera.view()).map(corner);
            EXPECT_LE(std::abs(p.x()), 1.0f) << aspect << " corner " << i;
            EXPECT_LE(std::abs(p.y()), 1.0f) << aspect << " corner " << i;
        }
    }
}

TEST(Camera, FrustumLeavesOutOnlyBoxesWhollyOutsideIt) {
    Camera camera;
    camera.look_at({0, 20, 5}, {0, 0, 0});
    const Frustum frustum(camera.projection(1.0f, 0.1f, 100.0f) * camera.view());
    EXPECT_TRUE(frustum.touches({-1, -1, 0}, {1, 1, 1}));
    EXPECT_TRUE(frustum.touches({-500, -1, 0}, {500, 1, 0}));    // wider than the view
    EXPECT_FALSE(frustum.touches({-1, 30, 0}, {1, 32, 1}));      // behind the eye
    EXPECT_FALSE(frustum.touches({-1, -200, 0}, {1, -150, 1}));  // beyond the far plane
    EXPECT_FALSE(frustum.touches({60, -1, 0}, {62, 1, 1}));      // far to the right
}

TEST(CameraController, DragsOrbitAndPan) {
    Camera camera;
    camera.look_at({10, 30, 8}, {10, 10, 0});
    CameraController control(camera);
    const QSize view(800, 600);
    const QVector3D centre = camera.centre();

    control.press(1, false, {100, 100});
    EXPECT_TRUE(control.move({150, 100}, view));
    control.release(1);
    expect_near(camera.centre(), centre, 1e-3f);
    EXPECT_NEAR(camera.yaw, -50 * CameraController::kOrbitDegreesPerPixel, 1e-4);

    // A pan drag keeps the ground under the pointer: the centre moves
    // against the drag by the drag's length in world units.
    for (const auto& [button, shift] : {std::pair{4, false}, std::pair{1, true}}) {
        const QVector3D before = camera.centre();
        const float unit = camera.units_per_pixel(view.height());
        control.press(button, shift, {100, 100});
        control.move({120, 100}, view);
        control.release(button);
        expect_near(camera.centre(), before - camera.right() * (20 * unit), 1e-3f);
    }

    EXPECT_FALSE(control.move({300, 300}, view));  // no button held
}

// Where a world point lands in a picture of `size` pixels (0, 0 top left).
QPointF pixel_of(const Camera& camera, const QVector3D& p, QSize size) {
    const QVector3D ndc = on_screen(camera, p, float(size.width()) / float(size.height()));
    return {(ndc.x() + 1) / 2 * size.width(), (1 - ndc.y()) / 2 * size.height()};
}

// The wheel zooms towards what lies under the pointer: that point of the
// ground stays under it, whatever the pointer's place; over the sky the eye
// moves along the pointer's ray.
TEST(CameraController, TheWheelZoomsTowardsTheGroundUnderThePointer) {
    const QSize view(800, 600);
    struct Case {
        const char* what;
        QPointF at;
        double notches;
    };
    const Case cases[] = {
        {"in, the middle", {400, 300}, 1},
        {"in, a corner", {30, 570}, 2},
        {"out, the left edge", {0, 420}, -1.5},
        {"in, a smooth wheel's part notch", {650, 500}, 0.25},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.look_at({10, 60, 20}, {10, 10, 0});
        CameraController control(camera);
        const std::optional<QVector3D> ground = ground_hit(camera.eye, camera.ray(c.at, view));
        ASSERT_TRUE(ground) << c.what;
        expect_near(QVector3D(pixel_of(camera, *ground, view)), QVector3D(c.at), 1e-2f);
        const float distance = camera.distance, yaw = camera.yaw, pitch = camera.pitch;
        const float to_ground = (*ground - camera.eye).length();
        EXPECT_TRUE(control.wheel(c.notches, c.at, view)) << c.what;
        const float factor = std::pow(CameraController::kZoomPerNotch, float(c.notches));
        EXPECT_NEAR(camera.distance, distance * factor, 1e-3) << c.what;
        EXPECT_NEAR((*ground - camera.eye).length(), to_ground * factor, 1e-2) << c.what;
        EXPECT_FLOAT_EQ(camera.yaw, yaw) << c.what;
        EXPECT_FLOAT_EQ(camera.pitch, pitch) << c.what;
        const QPointF after = pixel_of(camera, *ground, view);
        EXPECT_NEAR(after.x(), c.at.x(), 0.05) << c.what;
        EXPECT_NEAR(after.y(), c.at.y(), 0.05) << c.what;
    }

    // Looking at the horizon, the pointer on the sky: along its ray.
    Camera camera;
    camera.look_at({0, 100, 2}, {0, 0, 2});
    CameraController control(camera);
    const QVector3D ray = camera.ray({400, 100}, view), eye = camera.eye;
    ASSERT_FALSE(ground_hit(eye, ray));
    EXPECT_TRUE(control.wheel(1, {400, 100}, view));
    const QVector3D moved = camera.eye - eye;
    EXPECT_NEAR(QVector3D::dotProduct(moved.normalized(), ray), 1.0f, 1e-4);
    EXPECT_FALSE(control.wheel(0, {400, 100}, view));

    // However far it turns, the eye comes no nearer than the least distance.
    camera.look_at({0, 3, 3}, {0, 0, 0});
    control.wheel(100, {400, 300}, view);
    EXPECT_FLOAT_EQ(camera.distance, Camera::kMinDistance);
    EXPECT_GT(camera.eye.z(), 0);
}

// The first view: from the south at kFirstPitch, centred on the focus, as
// near as keeps the whole picture's ground within reach; a map that fits
// nearer is framed whole, as frame() frames it.
TEST(Camera, TheFirstViewIsAsNearAsTheReachAndNoNearerThanTheWholeMap) {
    const QSize picture(1280, 720);
    const float aspect = float(picture.width()) / float(picture.height());
    struct Case {
        const char* what;
        QVector3D hi, focus;
        float reach;
        bool whole;
    };
    const Case cases[] = {
        {"a large map", {1024, 1024, 2}, {300, 700, 0}, 100, false},
        {"a large map, a long reach", {1024, 1024, 2}, {512, 512, 0}, 400, false},
        {"a small map", {16, 16, 1}, {8, 8, 0}, 100, true},
        {"one cell", {1, 1, 0.5f}, {0.5f, 0.5f, 0}, 100, true},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.first_view({0, 0, 0}, c.hi, c.focus, aspect, c.reach);
        EXPECT_FLOAT_EQ(camera.pitch, Camera::kFirstPitch) << c.what;
        EXPECT_FLOAT_EQ(camera.yaw, 0) << c.what;
        expect_near(camera.centre(), c.focus, 1e-3f);
        Camera whole;
        whole.frame({0, 0, 0}, c.hi, aspect);
        if (c.whole) {
            EXPECT_NEAR(camera.distance, whole.distance, 1e-3) << c.what;
            continue;
        }
        EXPECT_LT(camera.distance, whole.distance) << c.what;
        // The farthest corner of the picture's ground lies at the reach.
        float farthest = 0;
        for (const QPointF corner : {QPointF(0, 0), QPointF(1280, 0), QPointF(0, 720), QPointF(1280, 720)}) {
            const std::optional<QVector3D> hit = ground_hit(camera.eye, camera.ray(corner, picture));
            ASSERT_TRUE(hit) << c.what;
            farthest = std::max(farthest, (*hit - camera.eye).length());
        }
        EXPECT_NEAR(farthest, c.reach, c.reach * 1e-3) << c.what;
    }
}

TEST(CameraController, FlyKeysMoveAlongTheGroundOnlyInFlyMode) {
    Camera camera;
    camera.look_at({10, 30, 2}, {10, 10, 0});  // looking north, down a little
    CameraController control(camera);
    EXPECT_FALSE(control.key_down(Qt::Key_W));
    EXPECT_FALSE(control.step(1.0, false));

    control.set_mode(CameraController::Mode::fly);
    EXPECT_TRUE(control.key_down(Qt::Key_W));
    const QVector3D eye = camera.eye;
    const float speed = control.fly_speed();
    EXPECT_TRUE(control.step(0.5, false));
    expect_near(camera.eye, eye + QVector3D(0, -0.5f * speed, 0), 1e-3f);
    control.key_up(Qt::Key_W);
    EXPECT_TRUE(control.key_down(Qt::Key_E));
    EXPECT_TRUE(control.step(0.25, true));
    EXPECT_NEAR(camera.eye.z(), eye.z() + 0.25f * 4 * speed, 1e-3);
    control.key_up(Qt::Key_E);
    EXPECT_FALSE(control.flying());

    // A left drag looks around the eye instead of orbiting.
    const QVector3D before = camera.eye;
    control.press(1, false, {0, 0});
    control.move({40, 0}, {800, 600});
    expect_near(camera.eye, before);
    EXPECT_NEAR(camera.yaw, 40 * CameraController::kLookDegreesPerPixel, 1e-3);
}
