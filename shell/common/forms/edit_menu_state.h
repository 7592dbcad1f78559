#pragma once

namespace qm {

// Which items of the rich-text edit menu are enabled for the box that asks for it.
struct EditMenuState
{
    enum class Box {
        Viewer, // read-only: copy only
        Editor, // paste when the clipboard holds text
        EditorWithPictures // paste also when it holds a picture
    };

    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool selectAll = true;

    static EditMenuState forBox(Box box, int selectionLength, bool clipboardText, bool clipboardPicture)
    {
        EditMenuState s;
        const bool selected = selectionLength >= 1;
        s.copy = selected;
        if (box != Box::Viewer) {
            s.cut = selected;
            s.paste = clipboardText || (box == Box::EditorWithPictures && clipboardPicture);
        }
        return s;
    }
};

} // namespace qm
