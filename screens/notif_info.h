#pragma once
// A toast's description: where it shows and what it says. NotifInfoCoin adds the coins a bonus earned.

#include <algorithm>
#include <string>

enum class NotifSide { RIGHT = 0, LEFT = 1 };

class NotifInfo {
public:
    virtual ~NotifInfo() = default;

    virtual float Height() const { return m_Height; }
    virtual NotifSide Side() const { return m_Side; }
    virtual int IconID() const { return m_IconId; }
    virtual std::string Text() const { return m_Text; }

    // A share of the screen's height, 0 bottom, 1 top.
    NotifInfo& SetHeight(float height) {
        m_Height = std::clamp(height, 0.0f, 1.0f);
        return *this;
    }
    NotifInfo& SetSide(NotifSide side) {
        m_Side = side;
        return *this;
    }
    NotifInfo& SetIconID(int iconId) {
        m_IconId = iconId;
        return *this;
    }
    NotifInfo& SetText(std::string text) {
        m_Text = std::move(text);
        return *this;
    }

protected:
    NotifSide m_Side = NotifSide::RIGHT;
    float m_Height = 0.75f;
    int m_IconId = -1;  // no icon
    std::string m_Text;
};

class NotifInfoCoin : public NotifInfo {
public:
    explicit NotifInfoCoin(int coins) : m_NbCoin(coins) {}

    // The label, then the amount; a gain carries its "+".
    std::string Text() const override { return m_Text + (m_NbCoin > 0 ? "+" : "") + std::to_string(m_NbCoin); }

private:
    int m_NbCoin;
};
