// The sysutils unit: the framework's system utilities (strings, null-terminated strings, numbers
// and formatting, dates and times, files, multi-byte text, the locale and format variables) as
// scripts see them.
#include "framework/core/SysUtilsTypeInfos.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

namespace {

using namespace bindings;

// The framework's file modes and attributes, the text-file modes and the day number of
// 1899-12-30 from 0001-01-01; the names begin with a capital letter.
TBindingTable ConstantRows() {
    return {
        Constant("FmOpenRead", Variant(0)),        Constant("FmOpenWrite", Variant(1)),
        Constant("FmOpenReadWrite", Variant(2)),   Constant("FmShareCompat", Variant(0)),
        Constant("FmShareExclusive", Variant(16)), Constant("FmShareDenyWrite", Variant(32)),
        Constant("FmShareDenyRead", Variant(48)),  Constant("FmShareDenyNone", Variant(64)),
        Constant("FaReadOnly", Variant(1)),        Constant("FaHidden", Variant(2)),
        Constant("FaSysFile", Variant(4)),         Constant("FaVolumeID", Variant(8)),
        Constant("FaDirectory", Variant(16)),      Constant("FaArchive", Variant(32)),
        Constant("FaAnyFile", Variant(63)),        Constant("FmClosed", Variant(0xD7B0)),
        Constant("FmInput", Variant(0xD7B1)),      Constant("FmOutput", Variant(0xD7B2)),
        Constant("FmInOut", Variant(0xD7B3)),      Constant("DateDelta", Variant(693594)),
    };
}

// The flags of a package's information; the module-type mask and the library flag lie beyond 32
// bits and are kept as Doubles.
TBindingTable PackageConstantRows() {
    return {
        Constant("PfNeverBuild", Variant(1)),
        Constant("PfDesignOnly", Variant(2)),
        Constant("PfRunOnly", Variant(4)),
        Constant("PfIgnoreDupUnits", Variant(8)),
        Int64Constant("PfModuleTypeMask", 0xC0000000LL),
        Constant("PfExeModule", Variant(0)),
        Constant("PfPackageModule", Variant(0x40000000)),
        Constant("PfProducerMask", Variant(0x0C000000)),
        Constant("PfV3Produced", Variant(0)),
        Constant("PfProducerUndefined", Variant(0x04000000)),
        Constant("PfBCB4Produced", Variant(0x08000000)),
        Constant("PfDelphi4Produced", Variant(0x0C000000)),
        Int64Constant("PfLibraryModule", 0x80000000LL),
        Constant("UfMainUnit", Variant(1)),
        Constant("UfPackageUnit", Variant(2)),
        Constant("UfWeakUnit", Variant(4)),
        Constant("UfOrgWeakUnit", Variant(8)),
        Constant("UfImplicitUnit", Variant(16)),
    };
}

TBindingTable SysUtilsTable() {
    TBindingTable table{Namespace("sysutils")};
    Append(table, ConstantRows());
    Append(table, {Type(TypeInfos::FloatValue), Type(TypeInfos::FloatFormat), Type(TypeInfos::MbcsByteType)});
    Append(table, sysutils_rows::LanguageClassRows());
    Append(table, sysutils_rows::ExceptionClassRows());
    Append(table, sysutils_rows::VariableRows());
    // Headings naming a set of bytes take the engine's sets.
    Append(table, {TypeAlias("TSysCharSet", "Set")});
    Append(table, sysutils_rows::LanguagesRow());
    Append(table, sysutils_rows::HeapRows());
    Append(table, sysutils_rows::StringRows());
    Append(table, sysutils_rows::FileRows());
    Append(table, sysutils_rows::NullTerminatedRows());
    Append(table, sysutils_rows::FormattingRows());
    Append(table, sysutils_rows::DateRows());
    Append(table, sysutils_rows::SystemErrorRows());
    Append(table, sysutils_rows::LocaleRows());
    Append(table, sysutils_rows::ErrorRows());
    Append(table, sysutils_rows::MultiByteRows());
    Append(table, sysutils_rows::ReplaceRows());
    Append(table, sysutils_rows::CommandLineRows());
    Append(table, PackageConstantRows());
    Append(table, {Type(TypeInfos::NameType)});
    Append(table, sysutils_rows::PackageRows());
    Append(table, sysutils_rows::ProcessEndRows());
    Append(table, sysutils_rows::HexDisplayPrefixRow());
    Append(table, sysutils_rows::SynchronizerRows());
    return table;
}

TBindingUnit SysUtils("sysutils", &SysUtilsTable);

}  // namespace

TBindingUnit* const SysUtilsUnit = &SysUtils;
