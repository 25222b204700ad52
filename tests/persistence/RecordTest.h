#pragma once
#include "persistence/TestRecords.h"
#include "support/EngineTest.h"

namespace testrecords {

// A clean engine with the test record classes registered.
class RecordTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestRecords();
    }
};

}  // namespace testrecords
