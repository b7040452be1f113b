#pragma once
#include "framework/ui/CommonCalendar.h"

enum class TDTDateMode { dmComboBox, dmUpDown };
enum class TDateTimeKind { dtkDate, dtkTime };
enum class TDTDateFormat { dfShort, dfLong };
enum class TDTCalAlignment { dtaLeft, dtaRight };
namespace TypeInfos {
extern const TTypeInfo DTDateMode, DateTimeKind, DTDateFormat, DTCalAlignment;
}

// The system's date-time picker: a date with a drop-down calendar (dmComboBox) or with spin
// arrows (dmUpDown), or a time (dtkTime). OnChange follows every change the user makes.
class TDateTimePicker : public TCommonCalendar {
    TESS_CLASS(TDateTimePicker)
public:
    explicit TDateTimePicker(TComponent* owner);

    TDTDateMode DateMode() const { return FDateMode; }
    void SetDateMode(TDTDateMode value) { SetRecreating(FDateMode, value); }
    TDateTimeKind Kind() const { return FKind; }
    void SetKind(TDateTimeKind value) { SetRecreating(FKind, value); }
    TDTDateFormat DateFormat() const { return FDateFormat; }
    void SetDateFormat(TDTDateFormat value) { SetRecreating(FDateFormat, value); }
    // Which edge of the field the drop-down calendar lines up with.
    TDTCalAlignment CalAlignment() const { return FCalAlignment; }
    void SetCalAlignment(TDTCalAlignment value) { SetRecreating(FCalAlignment, value); }
    // The time of day of the value.
    TDateTime Time() const;
    void SetTime(TDateTime value);
    // Whether the drop-down calendar is open.
    bool DroppedDown() const { return FDroppedDown; }

protected:
    void CreateParams(TCreateParams& params) override;
    void Dispatch(TMessage& message) override;
    UINT ColorMessage() const override { return DTM_SETMCCOLOR; }
    void ReadWindow() override;
    void WriteWindow() override;
    void WriteRange() override;

private:
    void CNNotify(TMessage& message);

    TDTDateMode FDateMode = TDTDateMode::dmComboBox;
    TDateTimeKind FKind = TDateTimeKind::dtkDate;
    TDTDateFormat FDateFormat = TDTDateFormat::dfShort;
    TDTCalAlignment FCalAlignment = TDTCalAlignment::dtaLeft;
    bool FDroppedDown = false;
};
