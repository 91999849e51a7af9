import QtQuick 2.12
import QtQuick.Layouts 1.12

// The life of the pages in the main window's stack: a page made anew, the
// input not saved on any page, and the defaults each page keeps in the cache
// folder, loaded once the pages are made, stored anew for all of them at
// once. The tool bar offers these to the user; the main window asks before it
// closes and on the first start of a new version.
QtObject {
    id: root

    // One page loader per entry of model, then the settings page's.
    property StackLayout pages
    property ListModel model
    readonly property int modelSize: model ? model.count : 0
    // Whether the pages have loaded their defaults since they were made;
    // set by replaceAllDefaults before, they store what they were made with.
    property bool defaultsLoaded: false
    property bool storesMadeInputs_: false

    // The page at index was made anew.
    signal reloaded(int index)

    // The settings page follows the page loaders and the Repeater that makes them.
    function settingsIndex_() {
        return modelSize
    }

    function loaderAt_(index) {
        if (!pages || index < 0)
            return null
        var child = index === settingsIndex_() ? pages.children[index + 1] : pages.children[index]
        return child === undefined ? null : child
    }

    // The page the loader at index made, or null while there is none.
    function pageAt(index) {
        var loader = loaderAt_(index)
        return loader === null || !loader.item ? null : loader.item
    }

    function madePageAt_(index) {
        var loader = loaderAt_(index)
        if (loader !== null && !loader.item)
            console.log("Page", index, "did not load:", loader.source)
        return pageAt(index)
    }

    // Makes the page at index anew, with the inputs it is made with; the
    // settings page stays.
    function reload(index) {
        if (index === settingsIndex_())
            return
        var loader = loaderAt_(index)
        if (loader === null)
            return
        loader.source = ""
        loader.source = model.get(index).sourceFile
        reloaded(index)
    }

    // Runs action, which replaces the input of page, once input the user has
    // not saved there is saved or given up.
    function afterUnsavedWork(page, action) {
        if (page && page.afterUnsavedWork !== undefined)
            page.afterUnsavedWork(action)
        else
            action()
    }

    // The first page of the stack with unsaved input that is not among
    // givenUp, or null.
    function unsavedPage_(givenUp) {
        for (var i = 0; i < pages.children.length; ++i) {
            var page = pages.children[i].item
            if (page && page.unsaved === true && givenUp.indexOf(page) < 0)
                return page
        }
        return null
    }

    function hasUnsavedWork() {
        return unsavedPage_([]) !== null
    }

    // Runs action, which replaces or closes the input of every page, once
    // each page's unsaved input is saved or given up, asking page by page; a
    // cancelled question stops there and runs nothing.
    function afterAllUnsavedWork(action) {
        afterUnsavedWorkOf_([], action)
    }

    function afterUnsavedWorkOf_(givenUp, action) {
        var page = unsavedPage_(givenUp)
        if (page === null) {
            action()
            return
        }
        page.afterUnsavedWork(function() {
            if (page.unsaved)
                givenUp.push(page)
            afterUnsavedWorkOf_(givenUp, action)
        })
    }

    // Stores the inputs the page at index holds as its defaults; the page
    // that could not store them, its message kept closed, else null.
    function storeInputs_(index) {
        var page = madePageAt_(index)
        if (page && page.withSaveDefaults && page.saveDefaults(true) === false)
            return page
        return null
    }

    // The same with the fresh inputs of the page made anew.
    function saveFreshDefaults_(index) {
        reload(index)
        return storeInputs_(index)
    }

    // Where the defaults of several pages are stored at once, one cause (a
    // full or unwritable cache folder) fails them all alike: only the first
    // page that failed tells the user, the others tell the log.
    function storeAll_(store) {
        var failed = null
        for (var i = 1; i < settingsIndex_(); ++i) {
            var unsaved = store(i)
            failed = failed || unsaved
        }
        if (failed)
            failed.errorMessage.open()
    }

    function loadAllDefaults() {
        defaultsLoaded = true
        if (storesMadeInputs_) {
            storesMadeInputs_ = false
            storeAll_(storeInputs_)
            return
        }
        storeAll_(function(index) {
            var page = madePageAt_(index)
            return page && !page.loadDefaults() ? saveFreshDefaults_(index) : null
        })
    }

    function resetAllDefaults() {
        storeAll_(function(index) { return madePageAt_(index) ? saveFreshDefaults_(index) : null })
    }

    // A first start after an install or update: the defaults an older
    // version stored give way to the inputs the pages are made with. Pages
    // about to be made, or made with nothing loaded into them yet, store
    // their inputs as they are, where they would have loaded the old ones;
    // pages that took the old ones are made anew (resetAllDefaults).
    function replaceAllDefaults() {
        if (defaultsLoaded)
            Qt.callLater(resetAllDefaults)
        else
            storesMadeInputs_ = true
    }

    // Once the page list is filled and its pages are made.
    onModelSizeChanged: Qt.callLater(loadAllDefaults)
}
