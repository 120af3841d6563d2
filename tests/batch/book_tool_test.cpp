// kelno-batch book as its user meets it: the PDF rendered by poppler and
// read back cell by cell where the layout puts each cell, its page count
// for every layout and paper, the lines it leaves out, and no file at all
// when it cannot make a whole one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/book_job.h"
#include "batch/solving_jobs.h"
#include "book/page_layout.h"
#include "brute_force.h"
#include "command_run.h"
#include "job_values.h"
#include "page_reading.h"
#include "platform/headless_platform.h"
#include "scenario.h"
#include "solver/grid_text.h"
#include "test_data.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

// Each test but the star comparison runs the batch program's book command through a shell and
// judges it by exit status, standard error and the files it leaves in the current folder. Expected
// solutions and page counts are worked out here, by solution_of and pages_for, and a book's pages
// are rendered and read at the places its PageLayout gives. The star comparison calls
// prepare_book_puzzle in this process instead. The renderer, the digit reader and the ink measure
// share this one resolution and must agree on it.
constexpr int dpi = 100;

std::vector<std::string> sample_puzzles(std::size_t count) {
    return read_puzzles("sudoku_exchange_medium.txt", count);
}

std::string lines(const std::vector<std::string>& puzzles) {
    std::string text;
    for (const std::string& puzzle : puzzles) text += puzzle + "\n";
    return text;
}

// No solution and several solutions both give the empty string, so a caller that needs to tell
// them apart has to know which of the two is possible.
std::string solution_of(const std::string& puzzle) {
    Grid solution{};
    return count_solutions(grid_from_text(puzzle), 2, &solution) == 1 ? grid_to_text(solution) : "";
}

// Rounds up: 25 puzzles at 6 a page give (25 + 5) / 6 = 5 pages, and no puzzles give 0. per_page
// must be positive.
long pages_for(std::size_t puzzles, int per_page) {
    return static_cast<long>((puzzles + static_cast<std::size_t>(per_page) - 1) / static_cast<std::size_t>(per_page));
}

// Looks at the names in the current folder only, not inside subfolders. The iterator does not list
// "." and "..", so the prefix "." finds hidden files alone.
bool left_behind(const std::string& prefix) {
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().filename().string().starts_with(prefix)) return true;
    return false;
}

// Puzzle k of `grids` is read back from its page and slot, page by page.
void expect_grids_on_pages(const std::string& pdf, const book::PageLayout& layout, long first_page,
                           const std::vector<std::string>& grids, const std::string& what) {
    // The reader is built for this layout at the same dpi as the pages rendered below; with
    // another value it would look for the cells in the wrong pixels.
    const DigitReader reader(layout, dpi);
    GreyPage page;
    // No place has page -1, so the first grid always causes a render. After that a page is
    // rendered again only when the page number changes, since consecutive grids mostly share one.
    long rendered = -1;
    for (std::size_t k = 0; k < grids.size(); ++k) {
        const book::Place place = layout.place(static_cast<long>(k));
        if (place.page != rendered) {
            page = render_pdf_page(pdf, static_cast<int>(first_page + place.page), dpi);
            rendered = place.page;
            // A failed ASSERT in a helper returns from the helper alone: the calling test goes on
            // with its next statement.
            ASSERT_GT(page.width, 0) << what << " page " << first_page + place.page;
        }
        EXPECT_EQ(grid_to_text(reader.read_grid(page, place.slot)), grids[k]) << what << " " << k + 1;
    }
    // The slots after the last grid of its page are empty.
    for (int slot = layout.place(static_cast<long>(grids.size())).slot; slot > 0 && slot < layout.per_page(); ++slot)
        EXPECT_EQ(grid_to_text(reader.read_grid(page, slot)), std::string(81, '0')) << what << " slot " << slot;
}

// One run of the round-trip test. The paper appears twice, as the value that selects the layout
// and as the word given to --paper, and the two must name the same paper.
struct BookCase {
    int per_page;
    book::Paper paper;
    const char* paper_name;
    // Compared as a whole string with the page size read from the PDF, so the spacing and the name
    // in brackets count too.
    const char* page_size;
    // 5 at 2 a page, 9 at 4 and 14 at 6 leave 1, 1 and 2 puzzles on the last page, so the check
    // for empty slots has slots to look at.
    std::size_t puzzles;
};

// Each layout is rendered once, on one of the papers. The page-count test below covers the full
// set of combinations, where no page has to be rendered.
const BookCase book_cases[] = {
    {1, book::Paper::a4, "a4", "595.276 x 841.89 pts (A4)", 3},
    {2, book::Paper::letter, "letter", "612 x 792 pts (letter)", 5},
    {4, book::Paper::a4, "a4", "595.276 x 841.89 pts (A4)", 9},
    {6, book::Paper::letter, "letter", "612 x 792 pts (letter)", 14},
};

TEST(BookTool, EveryGivenAndEverySolutionReadsBackFromItsCell) {
    Scenario scenario;
    for (const BookCase& c : book_cases) {
        const std::vector<std::string> puzzles = sample_puzzles(c.puzzles);
        std::vector<std::string> solutions;
        // Each sample needs exactly one solution: an empty string here could never match the 81
        // characters read back from a page.
        for (const std::string& puzzle : puzzles) solutions.push_back(solution_of(puzzle));
        const std::string what = std::string(c.paper_name) + " " + std::to_string(c.per_page);
        // No input file is named, so the puzzles arrive on standard input. With three threads the
        // grids must still come out in input order, because puzzle k is looked for at place k.
        const ToolRun run = run_batch("book --solutions --rating --threads 3 --per-page " + std::to_string(c.per_page) +
                                          " --paper " + c.paper_name + " -o book.pdf",
                                      lines(puzzles));
        ASSERT_EQ(run.status, 0) << what << run.err;
        EXPECT_EQ(run.err, "");
        // The solutions start on the page after the last puzzle page. For 14 puzzles at 6 a page
        // there are 3 puzzle pages and, at 12 a page, 2 of solutions: 5 in all, the first solution
        // on page 4.
        const long puzzle_pages = pages_for(puzzles.size(), c.per_page);
        const PdfFacts facts = pdf_facts("book.pdf");
        EXPECT_EQ(facts.pages, puzzle_pages + pages_for(puzzles.size(), 12)) << what;
        EXPECT_EQ(facts.page_size, c.page_size) << what;
        expect_grids_on_pages("book.pdf", book::puzzle_layout(c.paper, c.per_page), 1, puzzles, what);
        expect_grids_on_pages("book.pdf", book::solution_layout(c.paper), puzzle_pages + 1, solutions,
                              what + " solutions");
    }
}

TEST(BookTool, PageCountsForEveryLayoutAndPaperWithAndWithoutSolutions) {
    Scenario scenario;
    write_text("in.txt", lines(sample_puzzles(25)));
    for (const char* paper : {"a4", "letter"}) {
        // 25 is no multiple of 2, 4, 6 or 12, so those layouts end in a part-filled page. The
        // puzzle pages come to 25, 13, 7 and 5, and the solutions add 3 to each.
        for (int per_page : {1, 2, 4, 6}) {
            for (bool solutions : {false, true}) {
                const std::string what = std::string(paper) + " " + std::to_string(per_page) + (solutions ? " s" : "");
                const ToolRun run = run_batch(std::string("book --paper ") + paper + " --per-page " +
                                              std::to_string(per_page) + (solutions ? " --solutions" : "") +
                                              " -o b.pdf in.txt");
                ASSERT_EQ(run.status, 0) << what << run.err;
                EXPECT_EQ(pdf_facts("b.pdf").pages, pages_for(25, per_page) + (solutions ? pages_for(25, 12) : 0))
                    << what;
            }
        }
    }
}

// The numbers run over the puzzles printed, so the next puzzle takes the
// place of one left out.
TEST(BookTool, LeavesOutBadLinesAndPuzzlesWithoutOneSolutionNamingTheirLines) {
    Scenario scenario;
    const std::vector<std::string> puzzles = sample_puzzles(3);
    std::string several = puzzles[1];
    // Blanks givens from the front until the solution is no longer unique. Taking a given away
    // keeps the old solution, so the empty string that ends the loop means several solutions, not
    // none. The loop ends before the givens run out, as an empty grid has many solutions.
    several[several.find_first_not_of('0')] = '0';
    while (solution_of(several) != "") several[several.find_first_not_of('0')] = '0';
    // Two equal digits side by side share a line and a box, so no solution can exist. The text
    // keeps its 81 characters and is refused for its content, not its length.
    const std::string clash = "11" + puzzles[2].substr(2);
    write_text("in.txt", puzzles[0] + "\n123\n" + several + "\n# note\n" + clash + "\n" + puzzles[2] + "\n");
    const ToolRun run = run_batch("book --per-page 2 --solutions -o book.pdf in.txt");
    // Status 1 goes with a book that was written without some of its lines; the file and output
    // failures in the table below end with 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "kelno-batch: in.txt:2: only 3 characters, a puzzle has 81\n"
              "kelno-batch: in.txt:3: more than one solution, left out of the book\n"
              "kelno-batch: in.txt:5: no solution, left out of the book\n");
    // The two kept puzzles fill one page at 2 a page, and their solutions take the second.
    EXPECT_EQ(pdf_facts("book.pdf").pages, 2);
    expect_grids_on_pages("book.pdf", book::puzzle_layout(book::Paper::a4, 2), 1, {puzzles[0], puzzles[2]}, "kept");
    expect_grids_on_pages("book.pdf", book::solution_layout(book::Paper::a4), 2,
                          {solution_of(puzzles[0]), solution_of(puzzles[2])}, "kept solutions");
}

// One failing run, judged by its status, its exact messages and what it leaves in the folder.
struct FailureCase {
    const char* name;
    const char* setup;  // shell commands run first, in the same shell
    const char* command;
    // 1 when the input holds nothing to print, 2 when a file cannot be read or written.
    int status;
    const char* message;
    const char* target;  // must not be there afterwards; "" for none
};

// The missing-folder case names "no" as its target because the run must not create the parent
// folder either. For the folder given as output the target is empty, since setup made that folder.
// Going over the file-size limit raises SIGXFSZ, which kills a process by default, so the expected
// message needs the write to return an error instead.
const FailureCase failure_cases[] = {
    {"empty input", "", "book -o book.pdf < /dev/null", 1,
     "kelno-batch: no puzzle to print, so book.pdf was not written\n", "book.pdf"},
    {"only bad lines", "printf '123\\n' > bad.txt", "book -o book.pdf bad.txt", 1,
     "kelno-batch: bad.txt:1: only 3 characters, a puzzle has 81\n"
     "kelno-batch: no puzzle to print, so book.pdf was not written\n",
     "book.pdf"},
    {"missing folder", "", "book -o no/such/book.pdf in.txt", 2,
     "kelno-batch: no/such/book.pdf: No such file or directory\n", "no"},
    {"folder as output", "mkdir out", "book -o out in.txt", 2, "kelno-batch: out: Is a directory\n", ""},
    {"missing input", "", "book -o book.pdf in.txt missing.txt", 2,
     "kelno-batch: missing.txt: No such file or directory\n", "book.pdf"},
    {"file-size limit", "ulimit -f 8", "book --solutions -o book.pdf in.txt", 2,
     "kelno-batch: the output could not be written: File too large\n", "book.pdf"},
};

TEST(BookTool, MakesNoFileAtAllWhenItCannotMakeAWholeOne) {
    for (const FailureCase& c : failure_cases) {
        Scenario scenario;
        // The file-size case only fails if the book outgrows the limit, so a much smaller sample
        // could let it succeed.
        write_text("in.txt", lines(sample_puzzles(40)));
        // Setup and command are joined in one shell because ulimit holds only for the shell that
        // sets it and the processes it starts.
        const std::string command = std::string(c.setup) + (*c.setup ? "; " : "") + "'" + KELNO_BATCH_BINARY + "' " +
                                    c.command + " > out.txt 2> err.txt";
        // The whole command sits inside double quotes, which the outer shell removes. Single
        // quotes in the table pass through to the inner shell, but a double quote there would end
        // the string early.
        const int status = std::system(("sh -c \"" + command + "\"").c_str());
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.name;
        EXPECT_EQ(file_text("err.txt"), c.message) << c.name;
        EXPECT_EQ(file_text("out.txt"), "") << c.name;
        if (*c.target != '\0') {
            EXPECT_FALSE(std::filesystem::exists(c.target)) << c.name;
        }
        EXPECT_FALSE(left_behind(".book.pdf")) << c.name;
    }
}

TEST(BookTool, AFailedRunLeavesAnEarlierBookOfTheNameAsItWas) {
    Scenario scenario;
    write_text("in.txt", lines(sample_puzzles(40)));
    // This text is no PDF, so a partial write, a truncation or a replacement would all show in the
    // comparison below.
    write_text("book.pdf", "the earlier book");
    const int status = std::system(("sh -c \"ulimit -f 8; '" + std::string(KELNO_BATCH_BINARY) +
                                    "' book -o book.pdf in.txt 2> err.txt\"")
                                       .c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(file_text("book.pdf"), "the earlier book");
    EXPECT_FALSE(left_behind(".book.pdf"));
}

// Stopped while it waits for more input: the status of the signal, and
// neither the book nor its temporary file.
TEST(BookTool, ASignalStopsTheRunWithoutAFile) {
    Scenario scenario;
    const std::string puzzle = sample_puzzles(1).front();
    // Opening the FIFO for writing waits until the program has opened it for reading. Descriptor 3
    // then stays open, so the program gets one puzzle but no end of input and is still waiting
    // when the signal comes. The pause gives it time to read the line.
    write_text("script.sh", "mkfifo in\n'" + std::string(KELNO_BATCH_BINARY) +
                                "' book -o book.pdf in 2> err.txt &\npid=$!\nexec 3> in\nprintf '" + puzzle +
                                "\\n' >&3\nsleep 0.5\nkill -TERM $pid\nwait $pid\necho $? > status.txt\n");
    // The script ends with echo, so its own status is 0 whatever happened to the program; the
    // program's status travels in status.txt.
    ASSERT_EQ(std::system("sh script.sh"), 0);
    // A shell reports death by a signal as 128 plus its number, and SIGTERM is 15.
    EXPECT_EQ(file_text("status.txt"), "143\n");
    EXPECT_FALSE(std::filesystem::exists("book.pdf"));
    EXPECT_FALSE(left_behind(".book.pdf"));
}

// Runs the text from a file, not as a quoted argument, so a script may span lines and use either
// kind of quote. The result is the status of its last command, or -1 if the shell did not exit
// normally. Each call overwrites script.sh in the current folder.
int shell_status(const std::string& script) {
    write_text("script.sh", script + "\n");
    const int status = std::system("sh script.sh");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string batch_tool() { return std::string("'") + KELNO_BATCH_BINARY + "'"; }

// read_symlink gives the text stored in the link, one step and unresolved, so a chain is checked
// link by link. The symlink test must come first because read_symlink throws on anything else.
bool is_link_to(const std::string& link, const std::string& target) {
    return std::filesystem::is_symlink(link) && std::filesystem::read_symlink(link) == target;
}

// Standard output ("-") and a FIFO cannot be replaced by a file: the book
// goes straight through them, so that it can be piped.
TEST(BookTool, WritesStraightThroughStandardOutputAndAFifo) {
    Scenario scenario;
    write_text("in.txt", lines(sample_puzzles(3)));
    // A pipeline's status is that of its last command, here cat, so the empty err.txt and the page
    // count are what speak for the program.
    EXPECT_EQ(shell_status(batch_tool() + " book -o - in.txt 2> err.txt | cat > piped.pdf"), 0);
    EXPECT_EQ(file_text("err.txt"), "");
    EXPECT_EQ(pdf_facts("piped.pdf").pages, 1);
    // The dash must be taken as standard output, not as a file name.
    EXPECT_FALSE(std::filesystem::exists("-"));
    // A book without a puzzle sends not even an empty PDF down the pipe.
    EXPECT_EQ(shell_status(batch_tool() + " book -o - < /dev/null 2> err.txt | cat > piped.pdf"), 0);
    EXPECT_EQ(file_text("err.txt"), "kelno-batch: no puzzle to print, so no book was written\n");
    EXPECT_EQ(file_text("piped.pdf"), "");
    // A FIFO that became a file would never be opened: its reader goes.
    EXPECT_EQ(shell_status("mkfifo book.fifo\ncat book.fifo > got.pdf & reader=$!\n" + batch_tool() +
                           " book -o book.fifo in.txt; echo $? > status.txt\n"
                           "[ -p book.fifo ] || kill $reader\nwait $reader"),
              0);
    // The script's status is that of the reader, which runs in the background because each end of
    // a FIFO waits for the other to open. The program's own status therefore goes through this
    // file.
    EXPECT_EQ(file_text("status.txt"), "0\n");
    EXPECT_TRUE(std::filesystem::is_fifo("book.fifo"));
    EXPECT_EQ(pdf_facts("got.pdf").pages, 1);
    EXPECT_FALSE(left_behind(".book.fifo"));
}

// A symbolic link stays a link: the file it ends at takes the book, its
// temporary file made beside it, and a device at its end is written to.
TEST(BookTool, ALinkStaysALinkAndItsTargetTakesTheBook) {
    Scenario scenario;
    write_text("in.txt", lines(sample_puzzles(3)));
    std::filesystem::create_directory("sub");
    write_text("sub/real.pdf", "the earlier book");
    std::filesystem::create_symlink("sub/real.pdf", "link.pdf");
    // Following this name takes two steps, chain.pdf to link.pdf to sub/real.pdf; both links must
    // survive and only the last file may change.
    std::filesystem::create_symlink("link.pdf", "chain.pdf");
    // The target does not exist yet: the run has to create made.pdf and leave the link pointing at
    // it.
    std::filesystem::create_symlink("made.pdf", "dangling.pdf");
    std::filesystem::create_symlink("/dev/null", "null.pdf");
    std::filesystem::create_symlink("/dev/full", "full.pdf");
    ASSERT_EQ(run_batch("book -o chain.pdf in.txt").status, 0);
    EXPECT_TRUE(is_link_to("chain.pdf", "link.pdf"));
    EXPECT_TRUE(is_link_to("link.pdf", "sub/real.pdf"));
    EXPECT_EQ(pdf_facts("sub/real.pdf").pages, 1);
    ASSERT_EQ(run_batch("book -o dangling.pdf in.txt").status, 0);
    EXPECT_TRUE(is_link_to("dangling.pdf", "made.pdf"));
    EXPECT_EQ(pdf_facts("made.pdf").pages, 1);
    const ToolRun to_null = run_batch("book -o null.pdf in.txt");
    EXPECT_EQ(to_null.status, 0) << to_null.err;
    EXPECT_TRUE(is_link_to("null.pdf", "/dev/null"));
    // /dev/full accepts being opened but fails every write for lack of space, so this error
    // appears during output, not at the start.
    const ToolRun to_full = run_batch("book -o full.pdf in.txt");
    EXPECT_EQ(to_full.status, 2);
    EXPECT_EQ(to_full.err, "kelno-batch: the output could not be written: No space left on device\n");
    EXPECT_TRUE(is_link_to("full.pdf", "/dev/full"));
    // The book behind chain.pdf lies in sub, and so would its temporary file, so both folders are
    // searched for hidden names.
    for (const char* folder : {".", "sub"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

// The book would take the place of the puzzles it is made of, however the
// file is named.
TEST(BookTool, RefusesAnOutputThatIsOneOfItsInputs) {
    // Comparing names would not be enough. Redirected input brings no name at all, and a hard link
    // is a second name for the same file with no link to follow.
    const struct {
        const char* setup;
        const char* arguments;
        // The message repeats the output name as it was typed, even when the input went by another
        // name.
        const char* named;
    } cases[] = {
        {"", "-o in.txt in.txt", "in.txt"},
        {"", "-o in.txt < in.txt", "in.txt"},
        {"", "-o in.txt other.txt in.txt", "in.txt"},
        {"ln -s in.txt link.txt", "-o link.txt in.txt", "link.txt"},
        {"ln in.txt hard.txt", "-o hard.txt in.txt", "hard.txt"},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        const std::string puzzles = lines(sample_puzzles(3));
        write_text("in.txt", puzzles);
        write_text("other.txt", puzzles);
        const std::string setup = *c.setup ? std::string(c.setup) + "; " : "";
        EXPECT_EQ(shell_status(setup + batch_tool() + " book " + c.arguments + " > out.txt 2> err.txt"), 2) << c.arguments;
        EXPECT_EQ(file_text("err.txt"), std::string("kelno-batch: ") + c.named +
                                            " is also an input, so the book was not written\n")
            << c.arguments;
        // The refusal has to come before the output is opened for writing, or the puzzles would
        // already be lost.
        EXPECT_EQ(file_text("in.txt"), puzzles) << c.arguments;
        EXPECT_FALSE(left_behind(".")) << c.arguments;
    }
}

// The solutions wait in TMPDIR; when no file can be made there, the
// message names that folder, not the book.
TEST(BookTool, TheSolutionsFileIsMadeInTmpdirAndItsFailureNamesIt) {
    Scenario scenario;
    write_text("in.txt", lines(sample_puzzles(3)));
    write_text("plain.txt", "not a folder");
    // The folders are given as absolute paths, and the message must repeat the path exactly as
    // TMPDIR holds it.
    const std::string here = std::filesystem::current_path().string();
    const struct {
        std::string folder;
        std::string reason;
    } cases[] = {{here + "/missing", "No such file or directory"}, {here + "/plain.txt", "Not a directory"}};
    // The assignment before the command sets TMPDIR for that one run only, so the cases do not
    // affect each other or the test process.
    const auto book_in = [](const std::string& folder) {
        return shell_status("TMPDIR='" + folder + "' " + batch_tool() +
                            " book --solutions -o book.pdf in.txt > out.txt 2> err.txt");
    };
    for (const auto& c : cases) {
        EXPECT_EQ(book_in(c.folder), 2) << c.folder;
        EXPECT_EQ(file_text("err.txt"),
                  "kelno-batch: the solutions' temporary file could not be made in " + c.folder + ": " + c.reason + "\n");
        EXPECT_FALSE(std::filesystem::exists("book.pdf")) << c.folder;
        EXPECT_FALSE(left_behind(".book.pdf")) << c.folder;
    }
    std::filesystem::create_directory("tmp");
    EXPECT_EQ(book_in(here + "/tmp"), 0) << file_text("err.txt");
    EXPECT_EQ(pdf_facts("book.pdf").pages, 2);
    // The folder is empty again after a successful run, so the temporary file does not outlive it.
    EXPECT_TRUE(std::filesystem::is_empty("tmp"));
}

// The ink of the cells of `grid` holding `digit`, each cell's square of
// ink summed, over the number of cells; 0 when there are none.
double ink_of_digit(const GreyPage& page, const book::PageLayout& layout, int slot, const Grid& grid,
                    const Grid& among, bool given, int digit) {
    // The layout measures in points, 72 to the inch, and the page in pixels: at 100 dpi a length
    // of 36 points covers 50 pixels.
    const double scale = dpi / 72.0;
    double ink = 0;
    int cells = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            // `grid` supplies the digits and `among` splits them: a cell filled in `among` is a
            // given. With the solution and its puzzle passed in, `given` chooses between the
            // printed and the solved cells of one digit.
            if (grid[x][y] != digit || (among[x][y] != 0) != given) continue;
            // The loops start at the pixel holding the near edge and run to the one holding the
            // far edge, so partly covered pixels count. White paper is 255 and adds nothing; a
            // black pixel adds 255.
            const book::Rect square = layout.digit_square(slot, x, y);
            for (int py = static_cast<int>(square.y * scale); py < (square.y + square.height) * scale; ++py)
                for (int px = static_cast<int>(square.x * scale); px < (square.x + square.width) * scale; ++px)
                    ink += 255 - page.at(px, py);
            ++cells;
        }
    }
    // The average makes the two groups comparable, as a digit may have, say, 3 given cells and 6
    // solved ones.
    return cells == 0 ? 0 : ink / cells;
}

// As printed puzzle books have it, a solution shows its puzzle's givens
// bold and the digits the solver filled in light: digit by digit, a given
// carries clearly more ink than the same digit solved.
TEST(BookTool, OnASolutionsPageTheGivensAreBoldAndTheSolvedDigitsLight) {
    Scenario scenario;
    const std::vector<std::string> puzzles = sample_puzzles(3);
    ASSERT_EQ(run_batch("book --solutions -o book.pdf", lines(puzzles)).status, 0);
    // The three puzzles fit on page 1, so the solutions are on page 2, and with 12 slots there
    // each puzzle's index is also its slot.
    const GreyPage page = render_pdf_page("book.pdf", 2, dpi);
    ASSERT_GT(page.width, 0);
    const book::PageLayout layout = book::solution_layout(book::Paper::a4);
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const Grid puzzle = grid_from_text(puzzles[k]);
        const Grid solution = grid_from_text(solution_of(puzzles[k]));
        const int slot = static_cast<int>(k);
        for (int digit = 1; digit <= 9; ++digit) {
            const double given = ink_of_digit(page, layout, slot, solution, puzzle, true, digit);
            const double solved = ink_of_digit(page, layout, slot, solution, puzzle, false, digit);
            // A digit whose nine cells are all given, or all solved, has nothing to be compared
            // with.
            if (given == 0 || solved == 0) continue;
            // Comparing a digit only with itself matters because the shapes differ: an 8 carries
            // more ink than a 1 at the same weight.
            EXPECT_GT(given, 1.5 * solved) << "puzzle " << k + 1 << " digit " << digit;
        }
    }
}

// The stars beside each number are rate's rating of the puzzle.
TEST(BookTool, StarsAreTheRatingOfRate) {
    batch::Worker worker;
    const batch::RateJob rate(batch::Notation::plain, false);
    std::vector<std::string> puzzles = read_puzzles("magictour_top1465.txt", 20, 70);
    for (const std::string& easy : read_puzzles("sudoku_exchange_easy.txt", 5)) puzzles.push_back(easy);
    for (const std::string& puzzle : puzzles) {
        const batch::Item item{0, 1, grid_from_text(puzzle)};
        const auto rated = job_values(rate, worker, item);
        const batch::BookPuzzle prepared = batch::prepare_book_puzzle(worker.engine, item, batch::BookRating::stars);
        // This must stop the test when no rating came back, since the value is dereferenced below.
        ASSERT_TRUE(prepared.rating.stars.has_value()) << puzzle;
        EXPECT_FALSE(prepared.rating.er.has_value());
        // A puzzle that rate does not solve is expected to have 0 stars, which is still a value
        // and differs from having no rating.
        const std::string expected = rated.front()[1] == "solved" ? rated.front()[2] : "0";
        EXPECT_EQ(std::to_string(*prepared.rating.stars), expected) << puzzle;
        // Checked for the unsolved puzzles too: the book needs a full solution even where the
        // rating finds none.
        EXPECT_EQ(grid_to_text(prepared.solution), solution_of(puzzle));
        const batch::BookPuzzle plain = batch::prepare_book_puzzle(worker.engine, item, batch::BookRating::none);
        EXPECT_FALSE(plain.rating.stars.has_value() || plain.rating.er.has_value());
    }
}

// With --rating se each number has the ER of rate --scale se beside it, in
// the text of the page as players quote it.
TEST(BookTool, TheSeRatingIsTheErOfRateOnTheScale) {
    Scenario scenario;
    std::vector<std::string> puzzles = read_puzzles("sudoku_exchange_by_se.txt", 4, 9000);
    std::string input;
    for (const std::string& puzzle : puzzles) input += puzzle + "\n";
    const ToolRun rated = run_batch("rate --scale se", input);
    const ToolRun book = run_batch("book --rating se -o se.pdf", input);
    ASSERT_EQ(book.status, 0) << book.err;
    // The final dash sends the extracted text to standard output, where it is captured.
    const std::string text = run_command("pdftotext -layout se.pdf -").out;
    for (const std::string& line : lines_of(rated.out)) {
        const std::string er = fields_of(line).at(2);
        EXPECT_NE(text.find("SE " + er), std::string::npos) << line;
    }
    // The two ratings exclude each other: a book with SE numbers shows no stars.
    EXPECT_EQ(text.find("*"), std::string::npos);
    // A file right after the flag stays a file: the stars, from it.
    write_text("in.txt", input);
    // The word after --rating is optional. in.txt names no rating, so it must be read as the input
    // file and not refused as an unknown scale.
    EXPECT_EQ(run_batch("book --rating in.txt -o stars.pdf").status, 0);
}

}  // namespace
}  // namespace kelno::test
