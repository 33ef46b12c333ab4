#include "shortcuts/favicon.h"

#include "containers/selection.h"
#include "containers/workspace_fixture.h"
#include "persistence/save.h"
#include "shortcuts/icon_cache.h"

#include <algorithm>

namespace quill {
namespace {

const std::string Picture = "\x89PNG a small picture", Page = "<html>nothing here</html>";

struct Favicons : test::WorkspaceFixture {
    Favicons() {
        computer.Images.OnSize = [this](const std::string& path) {
            return computer.Files.Get(path) == Picture ? Size{240, 240} : Size{};
        };
    }
    int NewAddress(const std::string& address, Parent in = OnWorkspace()) {
        AddURL(Main, in, "", address, {600, 900});
        return Main.NextShortcutIndex - 1;
    }
    void Select(const std::vector<int>& links) {
        for (const int link : links) SetSelection(Main, link, true);
    }
    std::vector<std::string> Cached() { return computer.Files.Names(IconCacheFolder(Main)); }
    std::string Icon(int link) { return Main.Link(link).Icon; }
    std::string Saved() { return computer.Files.Get(fake::SettingsFolder + "/Quillmere.REC"); }
    int Saves() { // how often the recovery settings were written
        return static_cast<int>(
            std::ranges::count(computer.Files.Log, "rename Saving/Quillmere.REC -> Quillmere.REC"));
    }
};

TEST_F(Favicons, TheSitesOwnFileIsAskedFor) {
    struct Row {
        const char *Address, *Favicon;
    };
    const Row rows[] = {
        {"http://a.example/", "http://a.example/favicon.ico"},
        {"http://a.example", "http://a.example/favicon.ico"},
        {"https://www.a.example/deep/path?q=1#x", "http://www.a.example/favicon.ico"},
        {"HTTPS://A.example/", "http://A.example/favicon.ico"},
        {"http://a.example:8080/x", "http://a.example:8080/favicon.ico"},
        {"https://a.example:8443/x", "https://a.example:8443/favicon.ico"},
        {"http://[::1]:8080/x", "http://[::1]:8080/favicon.ico"},
        {"https://[::1]/x", "http://[::1]/favicon.ico"},
        {"http://a.example?q=/x/", "http://a.example/favicon.ico"},
        {"http://a.example#/x", "http://a.example/favicon.ico"},
        {"https://name:secret@a.example/x", "http://a.example/favicon.ico"},
        {"http://name@home@a.example/x", "http://a.example/favicon.ico"},
        {"http://a.example\\@b.example/", "http://a.example/favicon.ico"},
    };
    for (const auto& row : rows) EXPECT_EQ(FaviconAddress(row.Address), row.Favicon) << row.Address;
}

TEST_F(Favicons, WhatIsNoAddressOfTheWebHasNone) {
    for (const char* address :
         {"", "http://", "https:///x", "http://:80/", "http://user@/", "a.example", "//a.example/",
          "ftp://a.example/", "mailto:a@b.example", "javascript:alert(1)", "file:///etc/passwd",
          "http://a b.example/", "http://a.example\n.b/", "http://\x7f/"})
        EXPECT_EQ(FaviconAddress(address), "") << address;
    EXPECT_EQ(FaviconAddress("http://" + std::string(4096, 'a') + "/"), "");
}

TEST_F(Favicons, ThePictureIsKeptInTheCacheAndNamedByTheShortcut) {
    const int link = NewAddress("https://a.example/x");
    FetchFavicon(Main, link);
    EXPECT_EQ(computer.Web.Fetched, std::vector<std::string>{"http://a.example/favicon.ico"});
    EXPECT_EQ(Icon(link), "") << "nothing waits for it";
    computer.Web.Answer(Picture);
    ASSERT_EQ(Cached().size(), 1U);
    EXPECT_TRUE(IsCacheName(Cached()[0])) << Cached()[0];
    EXPECT_EQ(Icon(link), fake::SettingsFolder + "/iconcache/" + Cached()[0]);
    EXPECT_EQ(computer.Files.Get(Icon(link)), Picture);
    EXPECT_NE(Saved().find(Icon(link)), std::string::npos);
}

TEST_F(Favicons, OnAStickItIsNamedFromThePlaceOfTheProgram) {
    computer.Places.Mounts["/media/stick"] = DriveKind::Removable;
    computer.Places.Program = Main.SettingsFolder = "/media/stick/quillmere";
    computer.Files.PutFolder(Main.SettingsFolder);
    Main.PortableMode = true;
    const int link = NewAddress("https://a.example/x");
    FetchFavicon(Main, link);
    computer.Web.Answer(Picture);
    ASSERT_EQ(Cached().size(), 1U);
    EXPECT_EQ(Icon(link), "@/quillmere/iconcache/" + Cached()[0]);
    EXPECT_TRUE(IsCachedIcon(Main, Icon(link)));
}

TEST_F(Favicons, AFailureIsNotToldAndLeavesTheIconAsItWas) {
    struct Row {
        const char* What;
        std::function<void(Favicons&)> Happens;
    };
    const Row rows[] = {
        {"not there",
         [](auto& desk) {
             desk.computer.Web.Fail({Reason::NotFound, "404"});
         }},
        {"no network",
         [](auto& desk) {
             desk.computer.Web.Fail({Reason::Other, "no route"});
         }},
        {"a page instead", [](auto& desk) { desk.computer.Web.Answer(Page); }},
        {"nothing in it", [](auto& desk) { desk.computer.Web.Answer(""); }},
        {"too large", [](auto& desk) { desk.computer.Web.Answer(std::string(LargestFavicon + 1, 'x')); }},
        {"disk full",
         [](auto& desk) {
             desk.computer.Files.Space(0);
             desk.computer.Web.Answer(Picture);
             desk.computer.Files.Heal();
         }},
        {"may not write",
         [](auto& desk) {
             desk.computer.Files.FailFrom(1, Reason::Denied);
             desk.computer.Web.Answer(Picture);
             desk.computer.Files.Heal();
         }},
    };
    computer.Files.PutFolder(fake::SettingsFolder);
    const int link = NewAddress("https://a.example/x");
    Main.Link(link).Icon = "before";
    for (const auto& row : rows) {
        FetchFavicon(Main, link);
        row.Happens(*this);
        EXPECT_EQ(Icon(link), "before") << row.What;
        EXPECT_EQ(Cached().size(), 0U) << row.What;
    }
    EXPECT_TRUE(computer.Questions.Boxes.empty());
    EXPECT_EQ(Saved(), "(none)") << "nothing has changed";
}

TEST_F(Favicons, APictureOfExactlyTheLimitIsKept) {
    computer.Images.OnSize = [](const std::string&) { return Size{240, 240}; };
    const int link = NewAddress("https://a.example/x");
    FetchFavicon(Main, link);
    computer.Web.Answer(std::string(LargestFavicon, 'x'));
    EXPECT_EQ(Cached().size(), 1U);
}

TEST_F(Favicons, AShortcutThatIsGoneOrAnotherMeanwhileIsLeft) {
    const int gone = NewAddress("https://a.example/x"), other = NewAddress("https://b.example/x"),
              file = NewAddress("https://c.example/x");
    for (const int link : {gone, other, file}) FetchFavicon(Main, link);
    DeleteShortcut(Main, gone);
    Main.Link(other).Path = "https://d.example/";
    Main.Link(file).ShortcutType = TypeFile;
    for (int answer = 0; answer < 3; ++answer) computer.Web.Answer(Picture);
    EXPECT_EQ(Cached().size(), 0U);
    EXPECT_EQ(Icon(other) + Icon(file), "");
}

TEST_F(Favicons, NothingIsTouchedOnceTheProgramEnds) {
    const int link = NewAddress("https://a.example/x");
    FetchFavicon(Main, link);
    Main.IsExiting = true;
    computer.Web.Answer(Picture);
    EXPECT_EQ(Icon(link), "");
    EXPECT_EQ(Cached().size(), 0U);
}

TEST_F(Favicons, TheCommandFetchesForTheAddressesAmongTheSelectedAndSavesOnce) {
    const int box = New({4000, 1000, 3000, 3000});
    const int one = NewAddress("https://a.example/x"),
              two = NewAddress("https://b.example/", InContainer(box)),
              file = NewLink(OnWorkspace(), {600, 2000}), apart = NewAddress("https://c.example/");
    Select({one, file, two});
    computer.Files.Recount();
    mnuDownloadFavIcon_Click(Main);
    EXPECT_EQ(computer.Web.Fetched,
              (std::vector<std::string>{"http://a.example/favicon.ico", "http://b.example/favicon.ico"}));
    computer.Web.Answer(Picture);
    EXPECT_NE(Icon(one), "") << "each is there as soon as it has come";
    EXPECT_EQ(Saves(), 0);
    computer.Web.Answer(Picture);
    EXPECT_NE(Icon(two), "");
    EXPECT_EQ(Icon(file) + Icon(apart), "");
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(Cached().size(), 2U);
}

TEST_F(Favicons, TheCommandSavesWhatHasComeWhenTheLastOneFails) {
    const int one = NewAddress("https://a.example/"), two = NewAddress("not an address"),
              three = NewAddress("http://c.example/");
    Select({one, two, three});
    computer.Files.Recount();
    mnuDownloadFavIcon_Click(Main);
    computer.Web.Answer(Picture);
    computer.Web.Fail({Reason::Other, "no route"});
    EXPECT_NE(Icon(one), "");
    EXPECT_EQ(Saves(), 1);
}

TEST_F(Favicons, WithoutAnAddressOrWithALockedWorkspaceTheCommandDoesNothing) {
    Select({NewLink(OnWorkspace(), {600, 2000})});
    mnuDownloadFavIcon_Click(Main);
    Select({NewAddress("https://a.example/")});
    Main.Dock.Locked = true;
    mnuDownloadFavIcon_Click(Main);
    EXPECT_TRUE(computer.Web.Fetched.empty());
}

} // namespace
} // namespace quill
