// Turns Google Benchmark JSON reports into one markdown table: each benchmark's time, what it says about its
// baseline (the ratio in its label), and its counters. Repeated benchmarks show their median.
// Usage: benchtable REPORT.json...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// Fields every benchmark entry has; the others are its counters.
const std::set<std::string> kStandardFields = {
    "name",         "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
    "repetition_index", "threads",  "iterations",  "real_time",  "cpu_time",  "time_unit",  "label",
    "aggregate_name", "aggregate_unit", "error_occurred", "error_message", "skipped", "skip_message"};

std::string Number(double value) {
    std::ostringstream text;
    text.precision(value >= 100 ? 0 : 3);
    if (value >= 100) {
        text << std::fixed;
    }
    text << value;
    return text.str();
}

std::string Counters(const nlohmann::json& entry) {
    std::string text;
    for (const auto& [key, value] : entry.items()) {
        if (!kStandardFields.count(key) && value.is_number()) {
            text += (text.empty() ? "" : ", ") + key + " " + Number(value.get<double>());
        }
    }
    return text;
}

// A repeated benchmark reports each repetition and its aggregates: the median stands for it.
bool Shown(const nlohmann::json& entry, const std::set<std::string>& aggregated) {
    if (entry.value("run_type", "") == "aggregate") {
        return entry.value("aggregate_name", "") == "median";
    }
    return !aggregated.count(entry.value("run_name", entry.value("name", "")));
}

void PrintRow(const nlohmann::json& entry) {
    std::string label = entry.value("label", "");
    if (entry.value("error_occurred", false) || entry.value("skipped", false)) {
        label = "not run: " + entry.value("error_message", entry.value("skip_message", std::string("?")));
    }
    std::cout << "| " << entry.value("run_name", entry.value("name", "?")) << " | "
              << Number(entry.value("real_time", 0.0)) << " " << entry.value("time_unit", "") << " | " << label
              << " | " << Counters(entry) << " |\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: benchtable REPORT.json...\n");
        return 2;
    }
    std::cout << "| benchmark | time | against its baseline | figures |\n|---|---|---|---|\n";
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        const auto report = nlohmann::json::parse(in, nullptr, false);
        if (!report.is_object() || !report.contains("benchmarks")) {
            std::fprintf(stderr, "benchtable: %s is not a benchmark JSON report\n", argv[i]);
            status = 1;
            continue;
        }
        std::set<std::string> aggregated;
        for (const auto& entry : report["benchmarks"]) {
            if (entry.value("run_type", "") == "aggregate") {
                aggregated.insert(entry.value("run_name", ""));
            }
        }
        for (const auto& entry : report["benchmarks"]) {
            if (Shown(entry, aggregated)) {
                PrintRow(entry);
            }
        }
    }
    return status;
}
