#include "common/run_failure.hpp"

#include "common/replacement_file.hpp"

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

namespace common {

namespace {

argument_answer table_failure(const program_description& program, const std::exception& failure)
{
    return {failed_run_status, "",
            std::string(program.name) + ": " + std::string(program.table) + ": " + failure.what() +
                "\n"};
}

} // namespace

argument_answer failure_answer(const program_description& program)
{
    const std::string name(program.name);
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return {internal_fault_status, "", name + ": out of memory\n"};
    } catch (const std::system_error& failure) {
        return table_failure(program, failure);
    } catch (const replacement_error& failure) {
        return table_failure(program, failure);
    } catch (const std::runtime_error& failure) {
        return {failed_run_status, "", name + ": " + failure.what() + "\n"};
    } catch (const std::exception& failure) {
        return {internal_fault_status, "", name + ": internal error: " + failure.what() + "\n"};
    } catch (...) {
        return {internal_fault_status, "", name + ": internal error: an unknown exception\n"};
    }
}

} // namespace common
