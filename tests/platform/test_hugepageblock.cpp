// Huge-page blocks: on 2 MB boundaries, zero throughout the whole pages they round up to, and
// writable there; a size no block can have gives none.

#include "platform/hugepageblock.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace vortella;

class TestHugePageBlock : public QObject
{
    Q_OBJECT

private slots:
    void testBlocks_data();
    void testBlocks();
    void testImpossibleSizes();
};

void TestHugePageBlock::testBlocks_data()
{
    QTest::addColumn<qulonglong>("bytes");
    QTest::addColumn<qulonglong>("pages");  // whole 2 MB pages it covers
    QTest::newRow("nothing") << 0ull << 0ull;
    QTest::newRow("one byte") << 1ull << 1ull;
    QTest::newRow("a byte short of a page") << 2097151ull << 1ull;
    QTest::newRow("one page") << 2097152ull << 1ull;
    QTest::newRow("a byte over") << 2097153ull << 2ull;
    QTest::newRow("600 001 points of 12 bytes") << 7200012ull << 4ull;
}

void TestHugePageBlock::testBlocks()
{
    QFETCH(qulonglong, bytes);
    QFETCH(qulonglong, pages);
    // Twice, so the second may reuse what the first gave back.
    for (int round = 0; round < 2; ++round) {
        auto *block = static_cast<unsigned char *>(hugepageblock::allocate(bytes));
        QVERIFY(block);
        QCOMPARE(reinterpret_cast<std::uintptr_t>(block) % hugepageblock::kPage, 0u);
        const std::size_t whole = pages * hugepageblock::kPage;
        QVERIFY(std::all_of(block, block + whole, [](unsigned char b) { return b == 0; }));
        std::fill(block, block + whole, static_cast<unsigned char>(0xa5));
        hugepageblock::release(block);
    }
    hugepageblock::release(nullptr);
}

void TestHugePageBlock::testImpossibleSizes()
{
    const std::size_t most = std::numeric_limits<std::size_t>::max();
    for (const std::size_t bytes : {most, most - hugepageblock::kPage, most / 2})
        QVERIFY(!hugepageblock::allocate(bytes));
}

QTEST_GUILESS_MAIN(TestHugePageBlock)
#include "test_hugepageblock.moc"
