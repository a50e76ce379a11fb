// A fixture for the update cycle and the refresh pass: isolated folders, the fixture server
// as the program's proxy, the UV city table, short failure pauses, and helpers that read a
// grid row and record status panel 1.
#pragma once

#include "alerts/uv_index.h"
#include "core/hosts.h"
#include "core/program.h"
#include "core/site_grid.h"
#include "fixture_server.h"
#include "observations/update_cycle.h"
#include "test_env.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace testing_support {

class ServedUpdate : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        p.proxy.Access = 2;
        p.proxy.Host = "127.0.0.1";
        p.proxy.Port = QString::number(server.port());
        p.vars.InetTimeOut = 3;
        alerts::InitCityNames();
        observations::FailurePauseSeconds = 0.3;
        QObject::connect(&p.status, &core::StatusBarModel::panelChanged, &p.status,
                         [this](int index, const QString &text) {
                             if (index == 1) panel1 << text;
                         });
    }
    void TearDown() override { observations::FailurePauseSeconds = 15; }

    // Label2 to Label10 of a row, joined by "|".
    QString row(int i) const {
        QStringList cells;
        for (int label = core::Label2; label <= core::Label10; ++label)
            cells << p.grid.cell(i, label);
        return cells.join('|');
    }
    // Fills Label2 to Label10 of a row with one text.
    void fillRow(int i, const QString &text) {
        for (int label = core::Label2; label <= core::Label10; ++label)
            p.grid.setCell(i, label, text);
    }
    static QString roundup(const char *state) {
        return core::hosts().RoundupBase() + state + "/hourly.html";
    }
    static QString warningsOf(const char *state) {
        return core::hosts().RoundupBase() + state + "/allwarnings.html";
    }
    static QString uvBulletin() {
        return "http://" + core::hosts().UVHost + "/iwin/us/ultraviolet.html";
    }

    TestEnv env;
    FixtureServer server;
    core::Program &p = core::Program::instance();
    QStringList panel1; // every text written to status panel 1, in order
};

} // namespace testing_support
