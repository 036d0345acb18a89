#include "content/racer_sensors.h"

#include <iterator>
#include <string>

#include "content/tube_piece.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "race/char_controller.h"
#include "race/char_ultrasonic_controller.h"
#include "race/flight_ultra_sonic_container.h"
#include "race/flight_ultra_sonic_controller.h"
#include "race/ultrasonic_collider.h"

namespace content {

namespace {

// Probe fan: five mounts 10 degrees of yaw apart, each with a thin probe reaching ahead of it.
constexpr int kFlightProbeCount = 5;
constexpr float kFlightProbeSpacing = 10.0f;
constexpr engine::Vector3 kFlightProbeCenter{0.0f, 0.0f, 3.0f};
constexpr engine::Vector3 kFlightProbeSize{0.4f, 0.4f, 6.0f};

// Frontal sensors: lanes on the wall ahead of the racer's point on the centre line.
constexpr float kFrontalSensorRadius = kTubeRadius - 0.6f;  // centre of a lane, from the tube's axis
constexpr float kFrontalSensorAhead = 5.0f;
constexpr engine::Vector3 kFrontalSensorSize{1.0f, 1.2f, 4.0f};

// Local sensors in the body's frame (+y away from the wall, +x the side of increasing roll).
struct LocalSensor {
    engine::Vector3 center;
    engine::Vector3 size;
};
// 0 ahead (obstacles), 1 beside on the side of increasing roll, 2 behind, 3 beside on the other side.
constexpr LocalSensor kLocalSensors[] = {
    {{0.0f, 0.6f, 4.0f}, {1.2f, 1.2f, 4.0f}},
    {{1.6f, 0.6f, 0.0f}, {1.6f, 1.2f, 2.4f}},
    {{0.0f, 0.6f, -2.2f}, {1.2f, 1.2f, 2.4f}},
    {{-1.6f, 0.6f, 0.0f}, {1.6f, 1.2f, 2.4f}},
};

// A mount the racer's steps move: a kinematic body that carries its volumes, parts of its compound shape when
// `sensesOnly` (the sensor mounts), each standing alone otherwise (the probes, which meet the tube meshes on the
// triggers' cheap path).
engine::Object* Mount(const char* name, engine::Object& parent, bool sensesOnly) {
    engine::Object* mount = engine::Object::Create(name, &parent);
    auto* body = mount->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    body->SetSensesOnly(sensesOnly);
    return mount;
}

void AddVolume(engine::Object& sensor, engine::Vector3 center, engine::Vector3 size, int layer) {
    sensor.SetLayer(layer);
    auto* volume = sensor.AddComponent<engine::BoxCollider>();
    volume->SetCenter(center);
    volume->SetSize(size);
    volume->SetIsTrigger(true);
}

using SensorType = UltrasonicCollider::UltrasonicColliderType;

UltrasonicCollider& AddSensor(engine::Object& mount, SensorType type, int index, CharUltrasonicController& set,
                              engine::Object& ownBody) {
    engine::Object* object = engine::Object::Create("Sensor" + std::to_string(index), &mount);
    auto* sensor = object->AddComponent<UltrasonicCollider>();
    sensor->type = type;
    sensor->index = index;
    sensor->characterGO = &ownBody;
    sensor->charUltrasonicController = &set;
    return *sensor;
}

void AddFrontalSensors(engine::Object& mount, CharUltrasonicController& set, engine::Object& ownBody) {
    for (int i = 0; i < kFrontalSensorCount; ++i) {
        UltrasonicCollider& sensor = AddSensor(mount, SensorType::Frontal, i, set, ownBody);
        const engine::Quaternion roll = engine::Euler(0.0f, 0.0f, FrontalSensorRoll(i));
        sensor.transform().SetLocalPosition(roll * engine::Vector3(0.0f, -kFrontalSensorRadius, kFrontalSensorAhead));
        sensor.transform().SetLocalRotation(roll);
        AddVolume(sensor.object(), engine::Vectors::zero, kFrontalSensorSize, kFrontalSensorLayer);
        set.FrontalUltrasonicColliders.emplace_back(&sensor);
    }
}

void AddLocalSensors(engine::Object& mount, CharUltrasonicController& set, engine::Object& ownBody) {
    for (int i = 0; i < static_cast<int>(std::size(kLocalSensors)); ++i) {
        UltrasonicCollider& sensor = AddSensor(mount, SensorType::Local, i, set, ownBody);
        const LocalSensor& shape = kLocalSensors[i];
        AddVolume(sensor.object(), shape.center, shape.size, kSensorLayer);
    }
}

}  // namespace

float FrontalSensorRoll(int index) {
    const int lane = index <= 4 ? 5 - index : 4 - index;
    return static_cast<float>(lane) * kFrontalSensorSpacing;
}

engine::Object* BuildFlightProbes(engine::Object& root, engine::Object& body) {
    UseCollisionLayers();
    engine::Object* fan = Mount("FlightUltraSonic", root, false);
    auto* container = fan->AddComponent<FlightUltraSonicContainer>();
    container->CharRigidContainer = &body;
    container->deltaAngle = kFlightProbeSpacing;
    for (int i = 0; i < kFlightProbeCount; ++i) {
        engine::Object* mount = engine::Object::Create("ProbeMount" + std::to_string(i), fan);
        engine::Object* probe = engine::Object::Create("Probe", mount);
        AddVolume(*probe, kFlightProbeCenter, kFlightProbeSize, kFlightProbeLayer);
        container->Containers.emplace_back(mount);
        container->flightUltraSonicControllers.emplace_back(probe->AddComponent<FlightUltraSonicController>());
    }
    fan->SetActive(false);
    return fan;
}

CharUltrasonicController& BuildSensorSet(engine::Object& root, CharController& racer) {
    UseCollisionLayers();
    engine::Object* setObject = engine::Object::Create("CharUltrasonic", &root);
    auto* set = setObject->AddComponent<CharUltrasonicController>();
    set->charController = &racer;
    set->SplineFollowerGO = racer.SplineFollowerGO;
    set->CharRigid = racer.charRigidContainer;
    engine::Object& ownBody = *racer.charRigidContainer;
    engine::Object* frontal = Mount("Frontal", *setObject, true);
    engine::Object* local = Mount("Local", *setObject, true);
    set->Frontal = frontal;
    set->Local = local;
    AddFrontalSensors(*frontal, *set, ownBody);
    AddLocalSensors(*local, *set, ownBody);
    racer.charUltrasonicController = set;
    return *set;
}

}  // namespace content
