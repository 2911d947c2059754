#pragma once

#include "engine/base/Math.h"
#include "engine/layout/LayoutGroup.h"

namespace corvel {

enum class UIRadialLayout_RelativeRadiosToParent { Disabled = 0, RelativeToWidth = 1, RelativeToHeight = 2 };

/// Places its children on a circle or an arc about its pivot, and may turn and size them. Angles are degrees
/// anticlockwise from the right. A change shows at the next layout, or at once through a setter with `customRebuild`.
class UIRadialLayout : public LayoutGroup {
public:
    /// Holds while `RadiusRelative` is `Disabled`.
    float radius = 0;
    UIRadialLayout_RelativeRadiosToParent RadiusRelative = UIRadialLayout_RelativeRadiosToParent::Disabled;
    /// A factor on half the layout's width or height.
    float relativeRadiusFactor = 0;
    /// Draws a child in as far as it would stick out of the layout.
    bool AvoidOverLoad = true;
    bool clockwise = false;
    /// The arc before `minAngle` and after `maxAngle` stays free.
    float minAngle = 0;
    float maxAngle = 360;
    float startAngle = 0;
    bool customRebuild = false;
    /// Every child's rotation, to which `rotateElements` adds its angle on the circle.
    float startElementAngle = 0;
    bool rotateElements = false;

    /// The width is the angle between two children, at most `maxWidthFactor`, times the factors.
    bool expandChildWidth = false;
    float childWidthFactor = 1;
    float maxWidthFactor = 360;
    bool childWidthFromRadius = false;
    float childWidthRadiusFactor = 0.01F;
    /// The width is a share of the layout's instead, and may grow as there are fewer children than the amount below.
    bool childWidthRelativeToParent = false;
    float childWidthRelativeFactor = 0.2F;
    bool UseChildCountFactor_Width = true;
    int AmountOfOriginalChildren_Width = 7;
    float ChildCountFactor_Width = 1;

    bool expandChildHeight = false;
    float childHeight = 100;
    bool childHeightFromRadius = false;
    float childHeightRadiusFactor = 0.0025F;
    bool childHeightRelativeToParent = false;
    float childHeightRelativeFactor = 0.2F;
    bool UseChildCountFactor_Height = true;
    int AmountOfOriginalChildren_Height = 7;
    float ChildCountFactor_Height = 1;

    /// The radius in force, relative or not.
    float Radius() const;
    void SetRadius(float value) { Set(radius, value); }
    float RelativeRadiusFactor() const { return relativeRadiusFactor; }
    void SetRelativeRadiusFactor(float value) { Set(relativeRadiusFactor, value); }
    bool Clockwise() const { return clockwise; }
    void SetClockwise(bool value) { Set(clockwise, value); }
    float MinAngle() const { return minAngle; }
    void SetMinAngle(float value) { Set(minAngle, value); }
    float MaxAngle() const { return maxAngle; }
    void SetMaxAngle(float value) { Set(maxAngle, value); }
    float StartAngle() const { return startAngle; }
    void SetStartAngle(float value) { Set(startAngle, value); }
    bool CustomRebuild() const { return customRebuild; }
    void SetCustomRebuild(bool value) { Set(customRebuild, value); }
    bool ExpandChildWidth() const { return expandChildWidth; }
    void SetExpandChildWidth(bool value) { Set(expandChildWidth, value); }
    float ChildWidthFactor() const { return childWidthFactor; }
    void SetChildWidthFactor(float value) { Set(childWidthFactor, value); }
    bool ChildWidthFromRadius() const { return childWidthFromRadius; }
    void SetChildWidthFromRadius(bool value) { Set(childWidthFromRadius, value); }
    float ChildWidthRadiusFactor() const { return childWidthRadiusFactor; }
    void SetChildWidthRadiusFactor(float value) { Set(childWidthRadiusFactor, value); }
    bool ExpandChildHeight() const { return expandChildHeight; }
    void SetExpandChildHeight(bool value) { Set(expandChildHeight, value); }
    float ChildHeight() const { return childHeight; }
    void SetChildHeight(float value) { Set(childHeight, value); }
    bool ChildHeightFromRadius() const { return childHeightFromRadius; }
    void SetChildHeightFromRadius(bool value) { Set(childHeightFromRadius, value); }
    float ChildHeightRadiusFactor() const { return childHeightRadiusFactor; }
    void SetChildHeightRadiusFactor(float value) { Set(childHeightRadiusFactor, value); }

    Node& SelfTransform() const { return GetNode(); }

    void CalculateRadial();
    void OnValueChanged();
    void Arrange(Axis /*axis*/) override { CalculateRadial(); }

protected:
    void OnEnable() override;

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        OnValueChanged();
    }

    Vec2 PositionAt(float angle, Vec2 childSize) const;
    Vec2 SizeFor(Vec2 size, float widthBase, float count) const;
};

}  // namespace corvel
