/*
 * Checks that a field record is found by its three names together, whatever their case, and that
 * clearing the list leaves nothing to find.
 */
#include <gtest/gtest.h>

#include "script/engine/FieldList.h"

TEST(FieldList, RecordsAreFoundByTheirThreeNamesWithoutRegardToCase) {
    TVOVFieldList list;
    int a = 0;
    int b = 0;
    list.AddRec("Form1", "TForm1", "Counter", "Integer", &a);
    TVOVFieldRec* second = list.AddRec("Form1", "TForm1", "Total", "Integer", &b);
    // Repeats the second record's names in other case: the list keeps both, and the lookup below
    // returns the earlier one.
    list.AddRec("FORM1", "tform1", "total", "Double", nullptr);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.FindRecord("form1", "TFORM1", "TOTAL"), second);
    EXPECT_EQ(list.FindRecord("Form1", "TForm1", "Counter")->Address, &a);
    EXPECT_EQ(list.FindRecord("Form2", "TForm1", "Counter"), nullptr);
    EXPECT_EQ(list.FindRecord("Form1", "TForm2", "Counter"), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.FindRecord("Form1", "TForm1", "Counter"), nullptr);
}
