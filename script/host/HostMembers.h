#pragma once

class TVOVClassEngine;
class TVOVClassRec;
class TVOVConstantDefinition;
class TVOVDefinition;
class TVOVFieldDefinition;
class TVOVInterfaceVarDefinition;
class TVOVMemberRec;
class TVOVMethodDefinition;
class TVOVObjectDefinition;
class TVOVPropertyDefinition;
class TVOVRecordFieldDefinition;
class TVOVVariableDefinition;

// The class record a member definition joins in an engine: the root namespace's for a top-level
// definition, else its owner's. TZOVOrovuzFailure "Class "%s" not imported" with the owner's name
// when the engine has none.
TVOVClassRec& OwnerClassRec(const TVOVDefinition& def, TVOVClassEngine& engine);

// The host members of a class record, one per definition kind. Each gives the member the
// definition's modifiers and its upper-cased name index; all but methods return a member of the
// same exact name instead when the class has one.
TVOVMemberRec* AddHostMethod(TVOVClassRec& record, TVOVMethodDefinition& def);
TVOVMemberRec* AddHostConstant(TVOVClassRec& record, TVOVConstantDefinition& def);
TVOVMemberRec* AddHostVariable(TVOVClassRec& record, TVOVVariableDefinition& def);
TVOVMemberRec* AddHostObject(TVOVClassRec& record, TVOVObjectDefinition& def);
TVOVMemberRec* AddHostInterfaceVar(TVOVClassRec& record, TVOVInterfaceVarDefinition& def);
TVOVMemberRec* AddHostField(TVOVClassRec& record, TVOVFieldDefinition& def);
TVOVMemberRec* AddHostRecordField(TVOVClassRec& record, TVOVRecordFieldDefinition& def);
TVOVMemberRec* AddHostProperty(TVOVClassRec& record, TVOVPropertyDefinition& def);
