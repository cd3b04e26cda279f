#include "foundation/Folders.h"
#include "foundation/UiText.h"
#include "foundation/widgets/DropListWidget.h"
#include "shell/settings/BaseConfig.h"
#include "shell/settings/TmyConfig.h"
#include "support/DialogScript.h"
#include "support/Printers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSettings>
#include <QTest>

#include <gmock/gmock.h>

namespace {

void press(const QDialog& dialog, const QString& text)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button->click();
    }
    ADD_FAILURE() << "No button " << qPrintable(text);
}

class BaseConfigTest : public testing::Test
{
protected:
    BaseConfigTest()
    {
        config.clear();
        config.beginGroup("BaseConfig");
    }

    QString stored() const
    {
        QStringList values;
        for (const char* key : {"PenWidth", "PenColor", "FillType", "Hotkey"})
            values << config.value(key).toString();
        return values.join(' ');
    }

    DialogScript dialogs;
    QSettings config{configPath(), QSettings::IniFormat};
};

class TmyConfigTest : public testing::Test
{
protected:
    ~TmyConfigTest() override { QFile::remove(path); }

    static DropListWidget* list(const TmyConfig& dialog, int index)
    {
        return dialog.findChildren<DropListWidget*>().at(index);
    }

    static void pressFirst(DropListWidget* list)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
    }

    QString stored(const QString& key) const
    {
        return QSettings(path, QSettings::IniFormat).value("TmyConfig/" + key).toString();
    }

    DialogScript dialogs;
    const QString path = appDir() + "/tmy_config.ini";
};

} // namespace

TEST_F(BaseConfigTest, StoresWhatWasChosen)
{
    BaseConfig dialog;
    dialog.saveSettings();
    EXPECT_EQ(stored(), "2 4278190080 2 true");

    dialog.findChildren<QComboBox*>().last()->setCurrentText("Pen Width 5");
    press(dialog, "Center Fill");
    dialogs.expectColor(Qt::blue);
    press(dialog, "Color");
    dialogs.expectAndCancel();
    press(dialog, "Color");
    dialog.saveSettings();
    EXPECT_EQ(stored(), "5 4278190335 1 true");
}

TEST_F(BaseConfigTest, KeepsValuesItHasNoEntryForButNeverAWidthOfZero)
{
    config.setValue("PenColor", 0x80ff0000u);
    config.setValue("FillType", 5);
    config.setValue("Hotkey", false);
    for (const auto& [before, after] :
         {std::pair{"9", "9"}, {"2.5", "2"}, {"0", "1"}, {"wide", "1"}}) {
        config.setValue("PenWidth", before);
        BaseConfig().saveSettings();
        EXPECT_EQ(stored(), after + QString(" 2164195328 5 false"));
    }
}

TEST_F(BaseConfigTest, SwitchesTheLanguage)
{
    loadLanguages(appDir() + "/Language");
    for (const auto& [language, cancel] : {std::pair{"简体中文", "取消"}, {"English", "Cancel"}}) {
        BaseConfig dialog;
        auto* languages = dialog.findChildren<QComboBox*>().first();
        EXPECT_EQ(languages->currentText(), currentLanguage());
        languages->setCurrentText(language);
        dialog.saveSettings();
        EXPECT_EQ(uiText(533, {}), cancel);
        EXPECT_EQ(config.value("Language").toString(), language);
    }
}

TEST_F(TmyConfigTest, PressMovesAFunctionAndOnlyOkStoresIt)
{
    TmyConfig dialog;
    dialog.show();
    EXPECT_EQ(list(dialog, 0)->count(), 18);
    EXPECT_EQ(list(dialog, 1)->count(), 6);
    pressFirst(list(dialog, 0));
    pressFirst(list(dialog, 1));
    press(dialog, "Cancel");
    dialog.accept(); // as the close picture does
    EXPECT_FALSE(QFile::exists(path));

    press(dialog, "OK");
    EXPECT_EQ(stored("All"), "195,196,150,251,211,213,214,215,216,49,21,22,23,25,47,78,79,191");
    EXPECT_EQ(stored("TmySelected"), "193,50,231,233,127,192");
}

TEST_F(TmyConfigTest, RefusesTheTwentyFirstAndKeepsUnknownIds)
{
    const QString twenty = QString("999,").repeated(19) + "191";
    QSettings(path, QSettings::IniFormat).setValue("TmyConfig/TmySelected", twenty);
    TmyConfig dialog;
    dialog.show();
    dialogs.expectMessage();
    pressFirst(list(dialog, 0));
    EXPECT_THAT(dialogs.messages(), testing::ElementsAre("Can only choose up to 20"));
    EXPECT_EQ(list(dialog, 1)->count(), 1);
    press(dialog, "OK");
    EXPECT_EQ(stored("TmySelected"), twenty);
}
