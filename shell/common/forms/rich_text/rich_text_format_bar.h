#pragma once

#include <QPixmap>
#include <QWidget>

#include <vector>

class QComboBox;
class QTextCharFormat;

namespace qm {

class ComboFocusFrame;
class MessageBoxService;
class PictureFileDialog;
class RichTextBox;
class SkinButton;

// The format bar of a rich-text editor: the font-name box (85 wide), the size box (55 wide), then
// 16 x 16 buttons at a pitch of 20 from (152, 2): bold, italic, underline, align left, centre,
// align right, in the diary's bar the picture button, then the seven colour swatches.
//
//   diary and article editor: rsCmb(2), rsCmb(3), rfPic(0)-rfPic(13), picture button 6
//   notes editor:             spCmb(0), spCmb(1), sfPic(0)-sfPic(12)
//
// Actions apply to the editor's selection, or at the caret to what is typed next; a pick in a box
// applies at once and gives the focus back to the editor. The boxes follow the selection without
// ever touching the text. The bar keeps no state of its own: setDefaults() resets it at every
// opening of the editor.
class RichTextFormatBar final : public QWidget
{
    Q_OBJECT
public:
    enum class Layout { Diary, Notes };

    // The diary's bar asks `pictures` for a picture file (it must then be given); the notes bar
    // has no picture button. A picture file, or a picture pasted into the editor, that cannot be
    // read is told through `messages`.
    RichTextFormatBar(Layout layout,
                      RichTextBox& editor,
                      MessageBoxService& messages,
                      PictureFileDialog* pictures,
                      QWidget* parent = nullptr);
    ~RichTextFormatBar() override;

    ComboFocusFrame* fontFrame() const { return m_fontFrame; }
    ComboFocusFrame* sizeFrame() const { return m_sizeFrame; }
    QComboBox* fontBox() const;
    QComboBox* sizeBox() const;

    int buttonCount() const { return static_cast<int>(m_buttons.size()); }
    SkinButton* button(int index) const { return m_buttons.at(static_cast<std::size_t>(index)); }
    // The picture button's index, or -1 in the notes bar.
    int pictureButton() const { return m_layout == Layout::Diary ? PictureButton : -1; }

    // The editor's defaults: "宋体" and "小五" chosen and applied at the caret, and the base font
    // "宋体" at 9 points (rOpenEditor, sInitEditor).
    void setDefaults();

    // The pointer over the buttons and its hot spot.
    static constexpr QPoint pointerHotSpot{3, 28};

    static constexpr int FirstButtonX = 152;
    static constexpr int ButtonPitch = 20;
    static constexpr int ButtonY = 2;
    static constexpr int ButtonSize = 16;
    static constexpr int PictureButton = 6;

private:
    void addButton(int index, const QPixmap& normal);
    void buttonAction(int index);
    void toggle(int style);
    void applyFont(int line);
    void applySize(int line);
    void applyColour(const QColor& colour);
    void mergeFormat(const QTextCharFormat& format);
    void insertPicture();
    void follow();

    Layout m_layout;
    RichTextBox& m_editor;
    MessageBoxService& m_messages;
    PictureFileDialog* m_pictures;
    ComboFocusFrame* m_fontFrame;
    ComboFocusFrame* m_sizeFrame;
    std::vector<SkinButton*> m_buttons;
};

} // namespace qm
